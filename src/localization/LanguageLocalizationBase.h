#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "localization/LanguageData.h"

class LabelIndex;
class TextLabel;

// The label localizer's own language setting and text records, shared by the
// in-game localizer and the loading screen's title. Its eight languages are in
// their own order, not the text table's nine.
class LanguageLocalizationBase {
public:
    enum class LanguageEnum { English = 0, Chinese, French, German, Italian, Russian, Spanish, Portuguese };
    static constexpr int kLanguageCount = 8;
    static constexpr const char* LanguageKey = "Language Value";
    static constexpr const char* kSetInSettingsKey = "SetLanguageInSettings";

    // One translatable text and the labels that show it.
    struct Data {
        // One label showing the text between its prefix and postfix.
        struct TextData {
            std::string prefix;
            std::string postfix;
            TextLabel* text = nullptr;
            std::string label;  // the label's path, looked up when the texts are read
        };
        std::vector<TextData> textData;
        LanguageData languageData;
    };

    // The chosen language: "Language Value" through the value cache, by
    // default the device language.
    static LanguageEnum currentLanguage();
    static void SetCurrentLanguage(LanguageEnum language);
    static int defaultLanguage();
    static LanguageEnum LanguageFromTag(std::string_view tag);

    // Reads a Data record of a text file, looking its labels up in index.
    static Data ReadData(const nlohmann::json& record, const LabelIndex& index);
    // Content errors of a text file: the given texts of the group must be
    // records with eight strings, and a label may appear once in the file.
    static std::vector<std::string> CheckFile(const std::filesystem::path& assets, const std::string& file,
                                              const std::string& group, const std::vector<std::string>& texts,
                                              bool allowLineBreaks);
    // The parsed file; an empty object (and a logged error) when it cannot be read.
    static nlohmann::json ReadFile(const std::filesystem::path& assets, const std::string& file);

protected:
    ~LanguageLocalizationBase() = default;
};

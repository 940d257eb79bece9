#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "game/base/Manager.h"
#include "localization/LanguageLocalizationBase.h"

class TextLabel;

// The in-game label localizer: labels registered here show their text of
// texts/LanguageLocalizationGame.json in the localizer's own language.
class LanguageLocalizationGame : public Manager<LanguageLocalizationGame, SingletonKind::StandardLogged>,
                                 public LanguageLocalizationBase {
    TENDRELL_COMPONENT(LanguageLocalizationGame)
public:
    static constexpr const char* kFile = "texts/LanguageLocalizationGame.json";

    struct Autoclick {
        Data autoclick;
        Data description;
    };

    LanguageEnum selectLanguage = LanguageEnum::English;
    Autoclick autoclick;
    std::map<const TextLabel*, Data*> dictionary;

    void Initialize();
    // Registers every label of data; a label may be registered once.
    void Add(Data& data);
    void UpdateText(TextLabel& text, const std::string& prefix, const std::string& postfix);
    // Prefix + text + postfix of a registered label; empty for any other.
    std::string GetText(const TextLabel& text) const;
    // The same with every "%@" replaced by value.
    std::string GetText(const TextLabel& targetText, const std::string& value) const;
    void Select() { SetCurrentLanguage(selectLanguage); }
    // Writes every registered label; "\n" written as two characters breaks the line.
    void TestLocalization();
    int showCurrentLanguage() const { return static_cast<int>(currentLanguage()); }

    static std::vector<std::string> CheckContent(const std::filesystem::path& assets);

private:
    Data::TextData* FindTextData(const TextLabel& text) const;
};

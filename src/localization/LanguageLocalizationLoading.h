#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "localization/LanguageLocalizationBase.h"
#include "platform/engine/Component.h"

class TextLabel;

// The words of the game's title on the loading screen, from
// texts/LanguageLocalizationLoading.json, written once at creation.
class LanguageLocalizationLoading : public Component, public LanguageLocalizationBase {
    TENDRELL_COMPONENT(LanguageLocalizationLoading)
public:
    static constexpr const char* kFile = "texts/LanguageLocalizationLoading.json";

    struct GameName {
        Data titleWord1;
        Data titleWord2;
        Data titleWord3;
    };

    LanguageEnum selectLanguage = LanguageEnum::English;
    GameName gameName;
    std::map<const TextLabel*, LanguageData*> dictionary;

    void Init();
    // Sets every title label to its text (no prefix, postfix or line breaks).
    void TestLocalization();
    void Select() { SetCurrentLanguage(selectLanguage); }
    int showCurrentLanguage() const { return static_cast<int>(currentLanguage()); }

    static std::vector<std::string> CheckContent(const std::filesystem::path& assets);

protected:
    void OnCreate() override { Init(); }

private:
    std::map<const TextLabel*, std::string> paths_;  // to see that a label still exists
};

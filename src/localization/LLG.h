#pragma once

#include <string>

#include "localization/LanguageLocalizationGame.h"

// Short ways for code to reach the label localizer.
class LLG {
public:
    static LanguageLocalizationGame* Instance() { return LanguageLocalizationGame::Instance(); }
    static int LangID() { return static_cast<int>(LanguageLocalizationBase::currentLanguage()); }
    // Italian has no texts of its own in the game.
    static bool HaveLocalization() {
        return LangID() != static_cast<int>(LanguageLocalizationBase::LanguageEnum::Italian);
    }
    static std::string Get(const LanguageLocalizationBase::Data& data) { return data.languageData.Text(LangID()); }
};

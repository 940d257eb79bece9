#pragma once

#include <string>

#include "localization/LanguageLocalizationGame.h"
#include "platform/widgets/TextLabel.h"

// Localizes a registered label through the in-game label localizer.
class LangExtension {
public:
    static void Localize(TextLabel& text, const std::string& prefix = "", const std::string& postfix = "") {
        if (LanguageLocalizationGame* localizer = LanguageLocalizationGame::Find())
            localizer->UpdateText(text, prefix, postfix);
    }
};

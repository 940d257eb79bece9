#pragma once

#include <string>
#include <vector>

// One text of the label localizer: a string per LanguageEnum value (eight).
struct LanguageData {
    std::vector<std::string> texts;
    std::string autoFillString;  // an editing aid, never shown

    // The text in language; empty where the list is too short.
    std::string Text(int language) const {
        if (language < 0 || language >= static_cast<int>(texts.size())) return "";
        return texts[static_cast<std::size_t>(language)];
    }
};

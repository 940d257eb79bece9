#pragma once

#include <string>

// Texts of the home's panels by entry name, in the current language; the
// name itself when the text table has no such entry.
class HomeTexts {
public:
    static std::string Text(const std::string& name);
    // Every "@" replaced by value.
    static std::string WithNumber(std::string text, int value);
};

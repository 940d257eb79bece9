#pragma once

#include <string>
#include <vector>

// One translatable text: a string per language index (nine of them; see
// LocalizationDatabase). A text may hold "@", which the reader replaces.
class LocalizationData {
public:
    std::string name;
    std::vector<std::string> locals;

    // The string of the current language; empty where the list is too short.
    std::string GetString() const;
    std::string GetString(int num) const;
    // Replaces every string by its upper-case form (Latin and Cyrillic
    // letters; other scripts have no case).
    void ToUpperAll();
};

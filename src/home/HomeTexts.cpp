/*
 * Looks up panel texts by entry name and fills numbers into their placeholders.
 */
#include "home/HomeTexts.h"

#include "localization/LocalizationDatabase.h"

std::string HomeTexts::Text(const std::string& name) {
    LocalizationDatabase* database = LocalizationDatabase::Instance();
    const LocalizationData* entry = database ? database->Find(name) : nullptr;
    std::string text = entry ? entry->GetString() : "";
    // An empty translation also falls back to the name, as does a missing database.
    return text.empty() ? name : text;
}

std::string HomeTexts::WithNumber(std::string text, int value) {
    std::string number = std::to_string(value);
    // The search resumes after the inserted number: "Level @" with 12 becomes "Level 12".
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + number.size()))
        text.replace(at, 1, number);
    return text;
}

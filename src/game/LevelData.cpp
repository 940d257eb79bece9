/*
 * Picks the text for the current language out of per-language lists, and the stat changes of an
 * answer for a given progression. Both `Localized` versions share `LevelData::LanguageIndex` and
 * log an index outside a filled list before returning an empty text.
 */
#include "game/LevelData.h"

#include "localization/LocalizationDatabase.h"
#include "platform/engine/Log.h"

int LevelData::LanguageIndex() { return LocalizationDatabase::GlobalLanguageNum(); }

std::string LevelData::Localized(const std::vector<std::string>& texts, const char* field) const {
    int language = LanguageIndex();
    if (language >= 0 && language < static_cast<int>(texts.size())) return texts[language];
    Log::Error("Content error: " + asset + ": " + field + " has no entry for language " + std::to_string(language));
    return "";
}

std::string LevelOptionData::Localized(const std::vector<std::string>& texts) {
    // An answer with no texts at all is not logged as an error; it shows three dots.
    if (texts.empty()) return "...";
    int language = LevelData::LanguageIndex();
    if (language >= 0 && language < static_cast<int>(texts.size())) return texts[language];
    Log::Error("Content error: an answer text has no entry for language " + std::to_string(language));
    return "";
}

LevelOptionData::StatChange LevelOptionData::Changes(int progression) const {
    // Progressions 0, 1 and 2 each read their own set of three fields, in the order mood, baby
    // health, morality. Another value yields a default `StatChange`.
    switch (progression) {
        case 0: return {optionChangeMotherMoodValue, optionChangeBabyHealthValue, optionChangeMoralityValue};
        case 1:
            return {optionChangeMotherMoodValueAggressive, optionChangeBabyHealthValueAggressive,
                    optionChangeMoralityValueAggressive};
        case 2:
            return {optionChangeMotherMoodValueAggressive2, optionChangeBabyHealthValueAggressive2,
                    optionChangeMoralityValueAggressive2};
        default: return {};
    }
}

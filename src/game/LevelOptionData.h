#pragma once

#include <string>
#include <vector>

// One answer of a level's question: its texts per language and what it does
// to money and to the three stats in each progression column.
struct LevelOptionData {
    std::string asset;
    int optionChangeMoneyValue = 0;
    int optionChangeMotherMoodValue = 0;
    int optionChangeBabyHealthValue = 0;
    int optionChangeMoralityValue = 0;
    int optionChangeMotherMoodValueAggressive = 0;
    int optionChangeBabyHealthValueAggressive = 0;
    int optionChangeMoralityValueAggressive = 0;
    int optionChangeMotherMoodValueAggressive2 = 0;
    int optionChangeBabyHealthValueAggressive2 = 0;
    int optionChangeMoralityValueAggressive2 = 0;
    std::vector<std::string> newOptionTexts;
    std::vector<std::string> newResultTexts;
    std::vector<std::string> newResultPersonNameTexts;

    // "..." when the list is empty; otherwise the entry of the current language.
    std::string OptionText() const { return Localized(newOptionTexts); }
    std::string ResultText() const { return Localized(newResultTexts); }
    std::string ResultPersonNameText() const { return Localized(newResultPersonNameTexts); }

    struct StatChange {
        int motherMood = 0, babyHealth = 0, morality = 0;
    };
    // The column of stat changes that `progression` selects; nothing for a
    // value other than 0, 1 or 2.
    StatChange Changes(int progression) const;

private:
    static std::string Localized(const std::vector<std::string>& texts);
};

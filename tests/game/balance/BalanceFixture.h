#pragma once

// Small hand-built stories for the balance tools' tests.

#include <initializer_list>
#include <string>
#include <vector>

#include "game/balance/StoryModel.h"

namespace balance_fixture {

struct Answer {
    int money = 0, mood = 0, health = 0, morality = 0;
};

// A day whose answers change the stats in the column the game plays (progression 1).
inline StoryModel::Day Day(const std::string& name, std::initializer_list<Answer> answers) {
    StoryModel::Day day;
    day.templatePath = "Levels/" + name;
    day.playable = true;
    day.data.asset = "LevelData_" + name;
    day.data.newQuestionTexts.assign(9, "What now on " + name + "?");
    int index = 0;
    for (const Answer& answer : answers) {
        LevelOptionData option;
        option.optionChangeMoneyValue = answer.money;
        option.optionChangeMotherMoodValueAggressive = answer.mood;
        option.optionChangeBabyHealthValueAggressive = answer.health;
        option.optionChangeMoralityValueAggressive = answer.morality;
        option.newOptionTexts.assign(9, name + " answer " + std::to_string(++index));
        day.data.options.push_back(option);
    }
    day.data.isHaveRVOption = day.data.options.size() == 3;
    return day;
}

// count days whose two answers change nothing but money.
inline std::vector<StoryModel::Day> CalmDays(int count, int money = 0) {
    std::vector<StoryModel::Day> days;
    for (int i = 0; i < count; ++i) days.push_back(Day("Day " + std::to_string(i + 1), {{money}, {money}}));
    return days;
}

}  // namespace balance_fixture

#pragma once

// Small hand-built stories for the balance tools' tests.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <optional>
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

// The document a headless browser builds from a page, or nothing when no
// browser is installed; profile is a folder the browser may write to.
inline std::optional<std::string> BrowserDom(const std::filesystem::path& page, const std::filesystem::path& profile,
                                             int& status) {
    if (std::system("command -v chromium >/dev/null 2>&1") != 0) return std::nullopt;
    std::string command = "chromium --headless --no-sandbox --disable-gpu --user-data-dir=\"" + profile.string() +
                          "\" --dump-dom \"file://" + page.string() + "\" 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return std::nullopt;
    std::string dom;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) dom.append(buffer, read);
    status = pclose(pipe);
    return dom;
}

}  // namespace balance_fixture

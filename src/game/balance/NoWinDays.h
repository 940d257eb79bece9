#pragma once

#include <string>
#include <vector>

#include "ads/ads_types.h"
#include "game/GameRules.h"
#include "game/balance/StoryModel.h"

// Finds the days where no answer keeps every stat above 0 from some state the
// player can reach there: every answer of every earlier day of the week (and
// of a bonus chain) is followed, and a skipped day starts from full stats.
class NoWinDays {
public:
    struct Finding {
        int day = 0;          // level index
        int bonusStep = -1;   // the bonus level of that day's chain, or -1
        std::string level;    // template path
        GameRules::Stats state;
    };

    static std::vector<Finding> Find(const StoryModel& story, const ABVariables& ab);

private:
    using States = std::vector<GameRules::Stats>;
    // The states after the level's answers that do not end the game; a finding
    // when some state has no such answer.
    static States Play(const StoryModel::Day& level, const States& before, const ABVariables& ab, Finding where,
                       std::vector<Finding>& findings);
};

/*
 * Follows the set of stats a player can hold from day to day and records where a level leaves one
 * of them without a surviving answer. Find walks the story days and carries the set; Play pushes
 * it through one level, and also serves bonus chains, which have a set of their own. Days must run
 * in order, since the set after one day is the input of the next.
 */
#include "game/balance/NoWinDays.h"

#include <algorithm>
#include <tuple>

namespace {
bool Less(const GameRules::Stats& a, const GameRules::Stats& b) {
    return std::tie(a.motherMood, a.babyHealth, a.morality) < std::tie(b.motherMood, b.babyHealth, b.morality);
}

// std::unique drops equal neighbours alone, hence the sort. Without this merging the list could
// multiply by the number of answers on each level.
void Normalize(std::vector<GameRules::Stats>& states) {
    std::sort(states.begin(), states.end(), Less);
    states.erase(std::unique(states.begin(), states.end()), states.end());
}
}  // namespace

NoWinDays::States NoWinDays::Play(const StoryModel::Day& level, const States& before, const ABVariables& ab,
                                  Finding where, std::vector<Finding>& findings) {
    States after;
    // A level that is not playable or has no answers changes nothing and gives no finding.
    if (!level.playable || level.data.options.empty()) return before;
    bool found = false;
    for (const GameRules::Stats& state : before) {
        bool survives = false;
        for (const LevelOptionData& option : level.data.options) {
            GameRules::Stats next = GameRules::Apply(state, GameRules::AnswerChange(option, ab), +1);
            if (GameRules::IsGameOver(next)) continue;
            survives = true;
            after.push_back(next);
        }
        // Only the first failing state, in sorted order, is reported for a level.
        if (!survives && !found) {
            found = true;
            where.state = state;
            findings.push_back(where);
        }
    }
    // A game over skipped after a video goes on from full stats.
    if (found) after.push_back(GameRules::Stats{});
    Normalize(after);
    return after;
}

std::vector<NoWinDays::Finding> NoWinDays::Find(const StoryModel& story, const ABVariables& ab) {
    std::vector<Finding> findings;
    States states{GameRules::Stats{}};
    States carried;  // the offering day's states, when a chain crosses into a new week
    for (int day = 0; day < story.storyDays(); ++day) {
        const StoryModel::Day& level = story.days()[day];
        // A new week forgets the old states and starts from full stats, plus any that were carried
        // over.
        if (GameRules::IsFirstLevelOfWeek(day, GameRules::WeekOf(day))) {
            states = carried;
            states.push_back(GameRules::Stats{});
            Normalize(states);
        }
        Finding where;
        where.day = day;
        where.level = level.templatePath;
        states = Play(level, states, ab, where, findings);
        carried.clear();
        if (level.chain < 0) continue;
        // The chain starts at full stats and hands the offering day's stats back.
        States chainStates{GameRules::Stats{}};
        const StoryModel::Chain& chain = story.chains()[level.chain];
        for (int step = 0; step < static_cast<int>(chain.levels.size()); ++step) {
            where.bonusStep = step;
            where.level = chain.levels[step].templatePath;
            chainStates = Play(chain.levels[step], chainStates, ab, where, findings);
        }
        // The next day starts a week and would drop these states, so they are kept for that one
        // day, until the clear above.
        if (GameRules::IsLastLevelOfWeek(day, GameRules::WeekOf(day))) carried = states;
    }
    return findings;
}

#pragma once

#include <vector>

#include "ads/ads_types.h"
#include "game/LevelOptionData.h"
#include "game/base/game_types.h"

// The flow decisions of the game as plain functions of plain values: stat
// clamps, money gains and multipliers, the week structure, game over, the
// window queue at the end of a talk, the rewards of the offer windows and the
// recoveries. `GameManager`, `MainData` and the windows call these, and so
// does the balance simulator, so the two cannot drift apart.
class GameRules {
public:
    static constexpr int kStatMin = 0;
    static constexpr int kStatMax = 150;
    static constexpr int kStatStart = 100;
    static constexpr int kDaysPerWeek = 3;
    // The baby is named after this day, and the story offers a restart after the other.
    static constexpr int kBabyNameLevel = 125;
    static constexpr int kRestartOfferLevel = 196;
    static constexpr int kStoryDays = kRestartOfferLevel + 1;

    struct Stats {
        int motherMood = kStatStart;
        int babyHealth = kStatStart;
        int morality = kStatStart;
        bool operator==(const Stats&) const = default;
    };

    // A money change as the windows hand it to `MainData::AddMoney`.
    struct MoneyChange {
        int value = 0;
        float multi = 1;
    };

    // What the end of a talk looks at to build its window queue.
    struct TalkEnd {
        Stats stats;
        int level = 0;
        int week = 0;
        bool bonusLevel = false;
        bool offerGift = false;
        bool specialOffer = false;
        bool rateUsDue = false;  // the rate-us week, and the popup never closed
    };

    // A stat after a change, computed wide so values at the edge of int cannot overflow.
    static int StatAfter(int stat, int delta);
    static Stats Apply(Stats stats, const LevelOptionData::StatChange& change, int sign);
    // The column of the answer's stat changes that the A/B value selects.
    static LevelOptionData::StatChange AnswerChange(const LevelOptionData& option, const ABVariables& ab);
    // A gain times a multiplier above 1, in single precision and truncated; a
    // loss or a multiplier of 1 or less stays as it is.
    static int MultipliedGain(int value, float multi);
    static double MoneyAfter(double stored, MoneyChange change);

    static bool IsGameOver(const Stats& stats);
    // Which stats are below 1, in the order mood, baby health, morality.
    static std::vector<int> FailedStats(const Stats& stats);

    static int WeekOf(int level) { return level / kDaysPerWeek; }
    static int FirstLevelOfWeek(int week) { return week * kDaysPerWeek; }
    static bool IsFirstLevelOfWeek(int level, int week) { return level == week * kDaysPerWeek; }
    static bool IsLastLevelOfWeek(int level, int week) { return level == week * kDaysPerWeek + kDaysPerWeek - 1; }
    // After the last slot of the list the story starts again at day 0.
    static int NextLevelIndex(int level, int slotCount);
    static bool IsRateUsDue(int week, const ABVariables& ab, bool rateUsClosed);
    // A story day that starts a week waits behind the start panel, except the very first.
    static bool WaitsForStartPanel(int level, int week, bool bonusLevel) {
        return !bonusLevel && IsFirstLevelOfWeek(level, week) && level != 0;
    }

    // The windows at the end of a talk, in showing order.
    static std::vector<WindowEnum> WindowQueue(const TalkEnd& end);

    static MoneyChange WeekReward(const ABVariables& ab, bool afterVideo);
    static MoneyChange SpecialOfferReward(const ABVariables& ab);
};

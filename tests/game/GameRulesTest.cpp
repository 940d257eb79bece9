// The flow rules, one row a case: the game and the balance simulator both run on these.

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "game/GameRules.h"

namespace {
using Stats = GameRules::Stats;

// The sum has to be taken wider than int before it is clamped to 0..150: 100 + INT_MAX would wrap
// to a negative number and come out as 0 instead of 150.
TEST(GameRules, StatsAreClampedToTheirRangeWithoutOverflow) {
    struct Case {
        int stat, delta, expected;
    } cases[] = {
        {100, 20, 120}, {140, 30, 150}, {5, -20, 0}, {0, 0, 0}, {150, 0, 150},
        {100, INT_MAX, 150}, {100, INT_MIN, 0}, {INT_MAX, INT_MAX, 150}, {INT_MIN, -1, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(GameRules::StatAfter(c.stat, c.delta), c.expected) << c.stat << "+" << c.delta;
}

TEST(GameRules, ARollBackSubtractsTheRequestedChangeNotTheClampedOne) {
    // Mood 140 and +30 clamp to 150; the roll-back of +30 leaves 120, not 140.
    Stats after = GameRules::Apply({140, 100, 100}, {30, -100, 0}, +1);
    EXPECT_EQ(after, (Stats{150, 0, 100}));
    // The second stat comes back to 100 because 100 - 100 reached 0 exactly and lost nothing to
    // the clamp.
    EXPECT_EQ(GameRules::Apply(after, {30, -100, 0}, -1), (Stats{120, 100, 100}));
}

// A loss ignores the multiplier and a multiplier below 1 doesn't shrink a gain: -5 x 3 stays -5, 5
// x 0.5 stays 5. The fraction is cut, so 5 x 1.5 = 7.5 gives 7.
TEST(GameRules, OnlyGainsAreMultipliedAndTruncatedInSinglePrecision) {
    struct Case {
        int value;
        float multi;
        int expected;
    } cases[] = {
        {5, 1.5f, 7}, {-5, 3, -5}, {5, 0.5f, 5}, {0, 3, 0}, {100, 3, 300}, {100, 1, 100},
        {INT_MAX, 3, INT_MAX},  // a huge product stays at the largest int instead of overflowing
    };
    for (const Case& c : cases) EXPECT_EQ(GameRules::MultipliedGain(c.value, c.multi), c.expected) << c.value << "x" << c.multi;
    // The balance may start below zero, and the gain is multiplied before it is added: -20 + 100 x
    // 3 = 280.
    EXPECT_EQ(GameRules::MoneyAfter(-20, {100, 3}), 280);
}

// A stat of 1 still plays on. FailedStats returns positions within Stats in ascending order, so
// {100, 0, 0} yields {1, 2}.
TEST(GameRules, GameOverIsAnyStatBelowOne) {
    struct Case {
        Stats stats;
        bool over;
        std::vector<int> failed;
    } cases[] = {
        {{1, 1, 1}, false, {}},
        {{0, 100, 100}, true, {0}},
        {{100, 0, 0}, true, {1, 2}},
        {{150, 150, 150}, false, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GameRules::IsGameOver(c.stats), c.over);
        EXPECT_EQ(GameRules::FailedStats(c.stats), c.failed);
    }
}

// Levels and weeks count from 0, so the week is level / 3 and the remainder is the day: 125 = 41 x
// 3 + 2 closes week 41, while 196 = 65 x 3 + 1 is a middle day, neither first nor last.
TEST(GameRules, TheWeekIsThreeDaysAndTheListStartsAgainAfterItsLastSlot) {
    struct Case {
        int level, week;
        bool first, last;
    } cases[] = {{0, 0, true, false}, {2, 0, false, true}, {3, 1, true, false}, {125, 41, false, true}, {196, 65, false, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(GameRules::WeekOf(c.level), c.week) << c.level;
        EXPECT_EQ(GameRules::IsFirstLevelOfWeek(c.level, c.week), c.first) << c.level;
        EXPECT_EQ(GameRules::IsLastLevelOfWeek(c.level, c.week), c.last) << c.level;
    }
    // A day left at its old week (a chain left across a week's end) is neither.
    EXPECT_FALSE(GameRules::IsFirstLevelOfWeek(3, 0));
    EXPECT_EQ(GameRules::NextLevelIndex(195, 197), 196);
    // The second argument is the number of slots, so 197 slots end at index 196.
    EXPECT_EQ(GameRules::NextLevelIndex(196, 197), 0);
    EXPECT_EQ(GameRules::NextLevelIndex(11, 12), 0);
    EXPECT_EQ(GameRules::FirstLevelOfWeek(41), 123);
}

TEST(GameRules, TheWindowQueueOfATalksEnd) {
    using W = WindowEnum;
    Stats ok{100, 100, 100}, failed{0, 100, 100};
    struct Case {
        const char* name;
        GameRules::TalkEnd end;
        std::vector<WindowEnum> queue;
    } cases[] = {
        {"a plain day", {ok, 0, 0, false, false, false, false}, {}},
        {"the week's last day", {ok, 2, 0, false, false, false, false}, {W::EndWeek}},
        {"gift, week reward, special offer last", {ok, 5, 1, false, true, true, false}, {W::GiftOffer, W::EndWeek, W::SpecialLevelOffer}},
        {"rate-us first", {ok, 11, 3, false, false, false, true}, {W::RateUs, W::EndWeek}},
        {"a bonus level never pays the week", {ok, 5, 1, true, false, false, false}, {}},
        {"a game over alone, even on the last day of the rate-us week", {failed, 11, 3, false, true, true, true}, {W::GameOver}},
        {"a game over alone on the naming day", {failed, 125, 41, false, false, false, false}, {W::GameOver}},
        {"the naming day names only", {ok, 125, 41, false, true, true, true}, {W::BabyName}},
        {"the last day offers the restart only", {ok, 196, 65, false, true, true, true}, {W::OfferRestartGame}},
    };
    // Comparing whole vectors checks the order of the windows and that no extra one is queued. A
    // failed stat overrides the naming day, and day 125 queues no EndWeek although it is the last
    // of week 41.
    for (const Case& c : cases) EXPECT_EQ(GameRules::WindowQueue(c.end), c.queue) << c.name;
}

// The level must be the first of the very week passed in, and that week must be above 0: level 3
// waits in week 1 but not while still held at week 0.
TEST(GameRules, OnlyAStoryDayStartingAWeekAfterTheFirstWaitsForTheStartPanel) {
    struct Case {
        int level, week;
        bool bonus, waits;
    } cases[] = {{0, 0, false, false}, {3, 1, false, true}, {4, 1, false, false}, {3, 1, true, false}, {3, 0, false, false}};
    for (const Case& c : cases) EXPECT_EQ(GameRules::WaitsForStartPanel(c.level, c.week, c.bonus), c.waits) << c.level;
}

// The week has to match exactly, not just be reached: with the default of 3, week 4 is not due
// even though the window was never closed.
TEST(GameRules, RateUsIsDueInItsWeekUntilClosedOnce) {
    ABVariables ab;
    EXPECT_TRUE(GameRules::IsRateUsDue(3, ab, false));
    EXPECT_FALSE(GameRules::IsRateUsDue(3, ab, true));
    EXPECT_FALSE(GameRules::IsRateUsDue(4, ab, false));
    ab.rateus_show_week = 5;
    EXPECT_TRUE(GameRules::IsRateUsDue(5, ab, false));
}

TEST(GameRules, TheOfferWindowsPayTheRewardAmountAndItsMultiplier) {
    ABVariables ab;
    ab.reward_amount = 40;
    ab.reward_ads_multiplier = 4;
    // Value and multiplier travel apart in a MoneyChange, so the amount paid exists only after
    // MultipliedGain: 40 with 4 gives 160.
    auto paid = [](GameRules::MoneyChange change) { return GameRules::MultipliedGain(change.value, change.multi); };
    EXPECT_EQ(paid(GameRules::WeekReward(ab, false)), 40);
    EXPECT_EQ(paid(GameRules::WeekReward(ab, true)), 160);
    EXPECT_EQ(paid(GameRules::SpecialOfferReward(ab)), 160);
}

// The columns hold 1, 10 and 100, so a wrong or summed column shows in the result. Progression 3
// has no column and changes nothing.
TEST(GameRules, TheProgressionValueSelectsTheAnswersColumn) {
    LevelOptionData option;
    option.optionChangeMotherMoodValue = 1;
    option.optionChangeMotherMoodValueAggressive = 10;
    option.optionChangeMotherMoodValueAggressive2 = 100;
    ABVariables ab;
    struct Case {
        int progression, mood;
    } cases[] = {{0, 1}, {1, 10}, {2, 100}, {3, 0}};
    for (const Case& c : cases) {
        ab.progression = c.progression;
        EXPECT_EQ(GameRules::AnswerChange(option, ab).motherMood, c.mood) << c.progression;
    }
}
}  // namespace

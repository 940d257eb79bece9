/*
 * Works out stat changes, money gains, week boundaries and the windows due after a talk, with no
 * state of its own: each result depends on the arguments alone. A change picked by `AnswerChange`
 * fits `Apply`, whose result `IsGameOver` and `FailedStats` can test. The reward functions return
 * an amount with its multiplier, for `MoneyAfter` to combine.
 */
#include "game/GameRules.h"

#include <algorithm>
#include <climits>
#include <cmath>

int GameRules::StatAfter(int stat, int delta) {
    return static_cast<int>(std::clamp<long long>(static_cast<long long>(stat) + delta, kStatMin, kStatMax));
}

GameRules::Stats GameRules::Apply(Stats stats, const LevelOptionData::StatChange& change, int sign) {
    // The clamp makes this irreversible at the limits: 140 plus 20 stops at 150, and taking the 20
    // back with sign -1 leaves 130.
    stats.motherMood = StatAfter(stats.motherMood, sign * change.motherMood);
    stats.babyHealth = StatAfter(stats.babyHealth, sign * change.babyHealth);
    stats.morality = StatAfter(stats.morality, sign * change.morality);
    return stats;
}

LevelOptionData::StatChange GameRules::AnswerChange(const LevelOptionData& option, const ABVariables& ab) {
    return option.Changes(ab.progression);
}

int GameRules::MultipliedGain(int value, float multi) {
    // Written as `!(multi > 1)` so that a NaN multiplier also returns the value unchanged. For a
    // real gain, 25 times 1.5 is 37.5 and gives 37.
    if (value <= 0 || !(multi > 1)) return value;
    // Truncated in a double: a huge product converted straight to int would overflow.
    return static_cast<int>(std::clamp<double>(std::trunc(static_cast<float>(value) * multi), 0.0, INT_MAX));
}

double GameRules::MoneyAfter(double stored, MoneyChange change) {
    return stored + MultipliedGain(change.value, change.multi);
}

bool GameRules::IsGameOver(const Stats& stats) {
    return stats.motherMood < 1 || stats.babyHealth < 1 || stats.morality < 1;
}

std::vector<int> GameRules::FailedStats(const Stats& stats) {
    std::vector<int> failed;
    const int values[] = {stats.motherMood, stats.babyHealth, stats.morality};
    for (int i = 0; i < 3; ++i)
        if (values[i] < 1) failed.push_back(i);
    return failed;
}

// With 197 slots, level 195 leads to 196 and level 196 to 0.
int GameRules::NextLevelIndex(int level, int slotCount) { return level > slotCount - 2 ? 0 : level + 1; }

bool GameRules::IsRateUsDue(int week, const ABVariables& ab, bool rateUsClosed) {
    return week == ab.rateus_show_week && !rateUsClosed;
}

std::vector<WindowEnum> GameRules::WindowQueue(const TalkEnd& end) {
    // These three windows each stand alone. Game over is tested first, so a lost day 125 shows no
    // naming window.
    if (IsGameOver(end.stats)) return {WindowEnum::GameOver};
    if (end.level == kBabyNameLevel) return {WindowEnum::BabyName};
    if (end.level == kRestartOfferLevel) return {WindowEnum::OfferRestartGame};
    std::vector<WindowEnum> queue;
    if (end.rateUsDue) queue.push_back(WindowEnum::RateUs);
    if (end.offerGift) queue.push_back(WindowEnum::GiftOffer);
    // Week 1 ends on level 5, since 1 * 3 + 3 - 1 = 5.
    if (IsLastLevelOfWeek(end.level, end.week) && !end.bonusLevel) queue.push_back(WindowEnum::EndWeek);
    if (end.specialOffer) queue.push_back(WindowEnum::SpecialLevelOffer);
    return queue;
}

GameRules::MoneyChange GameRules::WeekReward(const ABVariables& ab, bool afterVideo) {
    if (!afterVideo) return {ab.reward_amount, 1};
    return {ab.reward_amount, static_cast<float>(ab.reward_ads_multiplier)};
}

GameRules::MoneyChange GameRules::SpecialOfferReward(const ABVariables& ab) {
    return {ab.reward_amount, static_cast<float>(ab.reward_ads_multiplier)};
}

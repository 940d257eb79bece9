// The balance simulator, its no-win-day detector and its affordability report
// on small hand-built stories.

#include <gtest/gtest.h>

#include <cmath>

#include "game/balance/BalanceFixture.h"
#include "game/balance/BalanceSimulator.h"
#include "game/balance/NoWinDays.h"
#include "game/balance/SimulationReport.h"

namespace {
using namespace balance_fixture;
using Strategy = BalanceSimulator::Strategy;

// Plays whole games with default ABVariables. The fixed default seed keeps a run repeatable, so
// tests can assert exact counts.
SimulationReport Simulate(const StoryModel& story, const ShopCatalog& shop, Strategy strategy, int games,
                          double videoChance = 0.5, std::uint64_t seed = 1) {
    SimulationReport::Options options;
    options.games = games;
    options.strategy = strategy;
    options.videoChance = videoChance;
    options.seed = seed;
    return SimulationReport::Simulate(story, shop, ABVariables{}, options);
}

// A player who gives the listed answers in turn and always replays a failed day.
BalanceSimulator::Player Scripted(std::vector<int> answers) {
    BalanceSimulator::Player player;
    // The position is held through a shared pointer because a std::function may be copied; each
    // copy then goes on from the same place. Once the list is used up the player keeps giving
    // answer 0, so a longer story still runs on.
    auto next = std::make_shared<std::size_t>(0);
    player.answer = [answers, next](const StoryModel::Day&, const BalanceSimulator::State&) {
        return *next < answers.size() ? answers[(*next)++] : 0;
    };
    player.recover = [](const BalanceSimulator::State&, int) { return BalanceSimulator::Recovery::RestartLevel; };
    player.watchWeekVideo = [] { return false; };
    player.acceptSpecialOffer = [](const StoryModel::Day&) { return true; };
    return player;
}

// ---------------------------------------------------------------------------
// No-win days

TEST(NoWinDays, AWeekWhoseSecondAnswerLeavesTheThirdDayLostIsFound) {
    auto days = CalmDays(6);
    // From 100 in each stat the first answer leaves baby health at 50; the second leaves it at 100
    // and raises mood to 110.
    days[1] = Day("Trap", {{0, 0, -50, 0}, {0, 10, 0, 0}});
    // Health 50 is lost to both answers: 50 - 60 falls below zero, and -200 sinks the mood. With
    // health still at 100 the first answer leaves 40, so only one of the two states entering this
    // day is hopeless and one finding is expected.
    days[2] = Day("Lost", {{0, 0, -60, 0}, {0, -200, 10, 0}});
    StoryModel story = StoryModel::FromDays(days, {});
    auto findings = NoWinDays::Find(story, ABVariables{});
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].day, 2);
    EXPECT_EQ(findings[0].level, "Levels/Lost");
    EXPECT_EQ(findings[0].state, (GameRules::Stats{100, 50, 100}));
}

TEST(NoWinDays, StatsStartFreshEachWeekAndAFairStoryHasNone) {
    auto days = CalmDays(6);
    // Fatal from 50 but the next week starts at 100 again.
    days[2] = Day("Harsh", {{0, 0, -50, 0}, {0, 0, -50, 0}});
    // 100 - 99 leaves 1, which still survives; had the 50 from the day before been carried over,
    // both answers would be fatal.
    days[3] = Day("Fresh", {{0, 0, -99, 0}, {0, 0, -99, 0}});
    EXPECT_TRUE(NoWinDays::Find(StoryModel::FromDays(days, {}), ABVariables{}).empty());
}

TEST(NoWinDays, ABonusLevelThatCannotBeWonIsFoundInItsChain) {
    auto days = CalmDays(6);
    days[0].isSpecialBonusOnEnd = true;
    days[0].chain = 0;
    StoryModel::Chain chain;
    chain.returns = true;
    chain.levels.push_back(Day("Bonus 1", {{0, 0, 0, -60}, {0, 0, 0, -60}}));
    // Bonus 1 leaves morality at 40 whichever answer is given. Here 40 - 40 is exactly 0, which
    // already counts as lost, and 40 - 45 is lost too.
    chain.levels.push_back(Day("Bonus 2", {{0, 0, 0, -40}, {0, 0, 0, -45}}));
    for (auto& level : chain.levels) level.isBonusLevel = true;
    auto findings = NoWinDays::Find(StoryModel::FromDays(days, {chain}), ABVariables{});
    ASSERT_EQ(findings.size(), 1u);
    // A finding in a chain keeps the zero-based index of the day that offers it; bonusStep is the
    // zero-based level within the chain.
    EXPECT_EQ(findings[0].day, 0);
    EXPECT_EQ(findings[0].bonusStep, 1);
    EXPECT_EQ(findings[0].state.morality, 40);
}

// ---------------------------------------------------------------------------
// Affordability

TEST(Affordability, EachItemBecomesAffordableOnTheDayTheMedianPlayerHasItsPrice) {
    // 100 to start, 100 a day, 100 more at each week's end without videos.
    StoryModel story = StoryModel::FromDays(CalmDays(9, 100), {});
    // Money at the end of days 1 to 4 is 200, 300, 500 and 600, so the Lamp and the kitchen are
    // met exactly at their price. Nine days end at 100 + 900 + 300 = 1300, far short of the Crown.
    ShopCatalog shop = ShopCatalog::FromItems({{"wardrobe", "Scarf", 150},
                                               {"decor", "Lamp", 500},
                                               {"room", "Kitchen upgrade 1", 600},
                                               {"wardrobe", "Crown", 1000000}});
    SimulationReport report = Simulate(story, shop, Strategy::Cautious, 20, 0.0);
    const auto& items = report.affordability();
    ASSERT_EQ(items.size(), 4u);
    const int cautious = static_cast<int>(Strategy::Cautious);
    EXPECT_EQ(items[0].day[cautious], 1);  // 200 after day 1
    EXPECT_EQ(items[1].day[cautious], 3);  // 400 + the week's 100 after day 3
    EXPECT_EQ(items[2].day[cautious], 4);
    // Days here count from 1, which leaves 0 free for never affordable and -1 for a strategy that
    // was not simulated.
    EXPECT_EQ(items[3].day[cautious], 0);
    EXPECT_FALSE(items[3].everAffordable);
    EXPECT_TRUE(items[2].everAffordable);
    EXPECT_EQ(items[0].day[static_cast<int>(Strategy::Greedy)], -1);  // not played
    // Money takes a zero-based day, so 2 is the third day: 100 + 300 + the week's 100.
    EXPECT_EQ(report.Money(2).median, 500);
}

TEST(Affordability, ContentWithoutAShopReportsNoItems) {
    SimulationReport report = Simulate(StoryModel::FromDays(CalmDays(6, 10), {}), ShopCatalog::FromItems({}),
                                       Strategy::Mixed, 10);
    EXPECT_TRUE(report.affordability().empty());
    EXPECT_EQ(report.ToJson()["items"].size(), 0u);
}

// ---------------------------------------------------------------------------
// Whole games

TEST(BalanceSimulator, AStoryOf197DaysEndsAtTheRestartOfferEvenForTheWorstPlayer) {
    auto days = CalmDays(197, 5);
    // A cliff closes each of the first 65 weeks, at indices 2, 5 and so on up to 194. From 100,
    // one answer takes mood to exactly 0 and the other takes morality below it, so neither
    // survives.
    for (int day = 2; day < 197; day += 3) days[day] = Day("Cliff", {{0, -100, 0, 0}, {0, 0, 0, -150}});
    SimulationReport report = Simulate(StoryModel::FromDays(days, {}), ShopCatalog::FromItems({}), Strategy::Worst, 3);
    EXPECT_EQ(report.finishedGames(), 3);
    // Every cliff fails three times, then is skipped.
    EXPECT_EQ(report.gameOversAtDay()[2], 9);
    // Three failures in each of three games make the 9 per cliff; one skip per game and cliff
    // makes 195.
    EXPECT_EQ(report.recoveries()[static_cast<int>(BalanceSimulator::Recovery::SkipLevel)], 3 * 65);
    // The worst answer is the first of two equally bad ones: mood falls to 0.
    EXPECT_EQ(report.FailedStats(2), (std::array<long long, 3>{9, 0, 0}));
    EXPECT_EQ(report.gameOversByStat()[0], 9 * 65);
}

TEST(BalanceSimulator, TheSameSeedPlaysTheSameGamesAndAnotherSeedOthers) {
    auto days = CalmDays(60, 10);
    // Each week has one such choice, and no single answer loses from 100, so the games differ by
    // the answers taken and not by game overs.
    for (int day = 1; day < 60; day += 3) days[day] = Day("Choice", {{30, -60, 0, 0}, {-10, 10, 0, 0}, {50, 0, -70, 0}});
    StoryModel story = StoryModel::FromDays(days, {});
    ShopCatalog shop = ShopCatalog::FromItems({});
    auto first = Simulate(story, shop, Strategy::Mixed, 50, 0.5, 7).ToJson();
    EXPECT_EQ(first, Simulate(story, shop, Strategy::Mixed, 50, 0.5, 7).ToJson());
    EXPECT_NE(first, Simulate(story, shop, Strategy::Mixed, 50, 0.5, 8).ToJson());
}

TEST(BalanceSimulator, ReplayingAFailedDayRollsTheAnswerBackAndAChainReturnsWithTheOfferingDaysStats) {
    auto days = CalmDays(6);
    days[0] = Day("Offer", {{10, 20, -30, 0}, {0, 0, 0, 0}});
    days[0].isSpecialBonusOnEnd = true;
    days[0].chain = 0;
    days[1] = Day("Fail", {{40, 0, -80, 0}, {5, 0, 10, 0}});
    StoryModel::Chain chain;
    chain.returns = true;
    // Survivable from 120, 70, 100, leaving 70, 20, 50. With losses this large, chain stats
    // carried into day 2 would be plain to see.
    chain.levels.push_back(Day("Bonus", {{7, -50, -50, -50}, {0, 0, 0, 0}}));
    chain.levels[0].isBonusLevel = true;
    StoryModel story = StoryModel::FromDays(days, {chain});
    BalanceSimulator simulator(story, ABVariables{});
    BalanceSimulator::GameRecord record;
    std::vector<BalanceSimulator::Step> starts, done;
    // The four answers go to the offer, the bonus level, the failed day 2 and its replay.
    simulator.Play(Scripted({0, 0, 0, 1}), record, [&](const BalanceSimulator::Step& step) {
        // A negative bonusStep marks a day of the main story; without the check the bonus level
        // would take a place in starts and shift the indices below.
        if (step.kind == BalanceSimulator::Step::Kind::LevelStart && step.state.bonusStep < 0) starts.push_back(step);
        if (step.kind == BalanceSimulator::Step::Kind::DayDone) done.push_back(step);
    });
    ASSERT_GE(starts.size(), 3u);
    ASSERT_GE(done.size(), 2u);
    // Day 1: +10, then the offer's 300 and the chain's +7; the chain's stats are
    // dropped on the way back to day 2.
    EXPECT_EQ(starts[1].state.level, 1);
    EXPECT_EQ(starts[1].state.money, 100 + 10 + 300 + 7);
    EXPECT_EQ(starts[1].state.stats, (GameRules::Stats{120, 70, 100}));
    // Day 2 fails (baby health 70 - 80 clamps to 0) and is replayed: the roll-back
    // of the requested -80 leaves 80, and the money comes back.
    EXPECT_EQ(starts[2].state.level, 1);
    EXPECT_EQ(starts[2].state.stats, (GameRules::Stats{120, 80, 100}));
    EXPECT_EQ(starts[2].state.money, 417);
    EXPECT_EQ(done[1].state.stats, (GameRules::Stats{120, 90, 100}));
    EXPECT_EQ(done[1].state.money, 422);
    EXPECT_EQ(record.recoveries[0], 1);
    EXPECT_EQ(record.gameOversAtDay[1], 1);
    EXPECT_EQ(record.chainsPlayed, 1);
    EXPECT_FALSE(record.finished);  // a list of six days starts again before the story's end
}
}  // namespace

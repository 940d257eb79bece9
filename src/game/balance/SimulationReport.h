#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "game/balance/BalanceSimulator.h"
#include "game/balance/NoWinDays.h"
#include "game/balance/ShopCatalog.h"

// Many seeded games of one strategy and what they add up to: game overs by
// day and stat, recoveries, days played, money over the days, the day each
// shop item becomes affordable, and the no-win days. Memory does not grow
// with the number of games: money is kept as a fixed-size sample per day.
class SimulationReport {
public:
    struct Options {
        int games = 1000;
        BalanceSimulator::Strategy strategy = BalanceSimulator::Strategy::Mixed;
        std::uint64_t seed = 1;
        double videoChance = 0.5;
    };
    // Money samples kept per day and strategy; exact percentiles up to this many games.
    static constexpr int kSamplesPerDay = 1024;
    static constexpr int kPlayers = BalanceSimulator::kBaseStrategies;
    static constexpr int kEveryone = kPlayers;  // the slot that holds every game

    struct Percentiles {
        double p10 = 0, median = 0, p90 = 0;
    };
    struct Affordable {
        ShopCatalog::Item item;
        std::array<int, kPlayers + 1> day{};  // 1-based day the median reaches the price; 0 never; -1 not played
        bool everAffordable = false;          // some game had the money at some point
    };

    // Plays options.games games; progress, when set, sees the number done.
    static SimulationReport Simulate(const StoryModel& story, const ShopCatalog& shop, const ABVariables& ab,
                                     const Options& options, const std::function<void(int done)>& progress = {});

    void Print(std::ostream& out) const;
    nlohmann::json ToJson() const;

    int games() const { return games_; }
    int finishedGames() const { return finished_; }
    // Game overs divided by answers given, per day (bonus levels count for their day).
    double FailureRate(int day) const;
    const std::vector<long long>& gameOversAtDay() const { return gameOversAtDay_; }
    const std::array<long long, 3>& gameOversByStat() const { return gameOversByStat_; }
    // How often each stat was below 1 at the game overs of a day.
    const std::array<long long, 3>& FailedStats(int day) const { return failedStatsAtDay_[day]; }
    const std::array<long long, 3>& recoveries() const { return recoveries_; }
    Percentiles Money(int day, int player = kEveryone) const;
    Percentiles AnswersPerGame() const;
    const std::vector<Affordable>& affordability() const { return affordable_; }
    const std::vector<NoWinDays::Finding>& noWinDays() const { return noWin_; }
    // The days with the most game overs, worst first.
    std::vector<int> WorstDays(int count) const;

private:
    struct Samples {
        std::vector<double> values;
        long long seen = 0;
    };
    void Add(const BalanceSimulator::GameRecord& record);
    void AddMoney(int player, int day, double money);
    void Finish(const ShopCatalog& shop);

    Options options_;
    int days_ = 0;
    int games_ = 0;
    int finished_ = 0;
    long long weekVideos_ = 0, chains_ = 0;
    std::vector<long long> gameOversAtDay_, playsAtDay_;
    std::vector<std::array<long long, 3>> failedStatsAtDay_;
    std::array<long long, 3> gameOversByStat_{}, recoveries_{};
    std::vector<long long> answersHistogram_;
    std::array<std::vector<Samples>, kPlayers + 1> money_;
    std::array<int, kPlayers + 1> gamesBy_{};
    std::array<double, kPlayers + 1> maxMoney_{};
    std::vector<Affordable> affordable_;
    std::vector<NoWinDays::Finding> noWin_;
    std::mt19937_64 sampler_;
};

#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "ads/ads_types.h"
#include "game/GameRules.h"
#include "game/balance/StoryModel.h"

// Plays whole games of the story on the game's own rules (GameRules), with
// no scene, no timers and no drawing: a player's choices come from a strategy
// or from a list, and every step can be traced.
class BalanceSimulator {
public:
    enum class Strategy { Random, Cautious, Greedy, Worst, Mixed };
    static constexpr int kBaseStrategies = 4;  // mixed draws one of these per game
    enum class Recovery { RestartLevel, SkipLevel, RestartWeek };
    // A player who has failed a day this often skips it.
    static constexpr int kFailuresBeforeSkip = 3;

    struct State {
        double money = 100;
        int level = 0;
        int week = 0;
        GameRules::Stats stats;
        int bonusStep = -1;  // the bonus level of the chain being played; -1 on the story's own day
    };

    // What one player decides, asked at the moment the game asks.
    struct Player {
        std::function<int(const StoryModel::Day& day, const State& state)> answer;  // 0-based answer
        std::function<Recovery(const State& state, int failuresToday)> recover;
        std::function<bool()> watchWeekVideo;
        std::function<bool(const StoryModel::Day& day)> acceptSpecialOffer;
    };

    struct Step {
        enum class Kind { LevelStart, Answer, Window, Recovery, DayDone };
        Kind kind = Kind::LevelStart;
        int value = 0;  // the answer, the recovery, or 1 when a window's offer was taken
        WindowEnum window = WindowEnum::None;
        bool startPanel = false;  // a started level waits behind the start panel
        State state;
    };

    // What one game leaves for the report; kept between games, so memory stays flat.
    struct GameRecord {
        int basePlayer = 0;                // the strategy index that played it
        std::vector<double> moneyAtDay;    // money when each day is first passed; NaN before
        std::vector<int> playsAtDay;       // answers given on each day, its bonus levels included
        std::vector<int> gameOversAtDay;
        std::vector<std::array<int, 3>> failedStatsAtDay;  // stats below 1 at those game overs
        std::array<int, 3> gameOversByStat{};
        std::array<int, 3> recoveries{};   // by Recovery
        int answers = 0;
        int weekVideos = 0;
        int chainsPlayed = 0;
        bool finished = false;  // reached the restart offer at the end of the story
        double maxMoney = 0;
    };

    BalanceSimulator(const StoryModel& story, ABVariables ab);

    // One game from a fresh save; trace, when set, sees every step.
    void Play(const Player& player, GameRecord& record, const std::function<void(const Step&)>& trace = {}) const;

    // A player of one base strategy (not mixed), drawing on rng.
    static Player StrategyPlayer(Strategy strategy, std::mt19937_64& rng, double videoChance, const ABVariables& ab);
    static const char* StrategyName(Strategy strategy);
    static bool ParseStrategy(const std::string& name, Strategy& strategy);
    // The generator of game `game` of a run seeded with seed.
    static std::mt19937_64 GameRandom(std::uint64_t seed, std::uint64_t game);

    const StoryModel& story() const { return story_; }
    const ABVariables& ab() const { return ab_; }

private:
    const StoryModel& story_;
    ABVariables ab_;
};

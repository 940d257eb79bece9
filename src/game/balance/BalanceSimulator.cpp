/*
 * Plays games of the story without a screen to measure how a player's choices work out in money,
 * stats and game overs. Play gives one game to a Run, where PlayLevel applies an answer, EndOfTalk
 * goes through the windows due after it, and ShowWindow may turn off into a game over, a bonus
 * chain or the end. GameRules supplies the rules and the Player's callbacks the decisions; the Run
 * puts them in order, fills the GameRecord and sends each step to the trace, if there is one.
 * StrategyPlayer builds such Players from a strategy and a random generator.
 */
#include "game/balance/BalanceSimulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
using Recovery = BalanceSimulator::Recovery;
using State = BalanceSimulator::State;
using Step = BalanceSimulator::Step;
using Day = StoryModel::Day;

// Indexed by the value of Strategy, so the order here must follow the enum.
constexpr const char* kStrategyNames[] = {"random", "cautious", "greedy", "worst", "mixed"};
// A game that needs more answers than this is stuck (a chain that never ends).
constexpr int kAnswersPerDayLimit = 40;

int Lowest(const GameRules::Stats& stats) { return std::min({stats.motherMood, stats.babyHealth, stats.morality}); }

// One game, step by step, in the order the game takes them.
class Run {
public:
    // Player, record and trace are held by reference and must outlive the Run, which lasts for a
    // single Play call.
    Run(const BalanceSimulator& simulator, const BalanceSimulator::Player& player, BalanceSimulator::GameRecord& record,
        const std::function<void(const Step&)>& trace)
        : story_(simulator.story()), ab_(simulator.ab()), player_(player), record_(record), trace_(trace) {}

    void Play() {
        Reset();
        if (story_.storyDays() == 0) return;
        // The allowance is shared by the whole game: 100 story days give 4000 answers, however
        // they are spread. A game stopped by it keeps finished at false.
        const int limit = kAnswersPerDayLimit * story_.storyDays();
        StartLevel();
        while (!ended_ && record_.answers < limit) PlayLevel();
    }

private:
    // Clears everything an earlier game left in the record, so one record can be used again. The
    // per-day lists have one entry per slot because state_.level indexes them.
    void Reset() {
        int days = story_.slotCount();
        // NaN marks a day not passed yet; PassDay relies on it to store only the first value.
        record_.moneyAtDay.assign(days, std::numeric_limits<double>::quiet_NaN());
        record_.playsAtDay.assign(days, 0);
        record_.gameOversAtDay.assign(days, 0);
        record_.failedStatsAtDay.assign(days, {});
        record_.gameOversByStat = {};
        record_.recoveries = {};
        record_.answers = record_.weekVideos = record_.chainsPlayed = 0;
        record_.finished = false;
        state_ = State{};
        record_.maxMoney = state_.money;
        snapshot_ = state_.stats;
        failures_.assign(days, 0);
    }

    // During a chain state_.level stays on the offering day and bonusStep picks the level within
    // its chain; a negative bonusStep means the story's own day.
    const Day& Current() const {
        const Day& day = story_.days()[state_.level];
        if (state_.bonusStep < 0) return day;
        return story_.chains()[day.chain].levels[state_.bonusStep];
    }

    // The step carries the state as it is at the call, so callers change the state first when the
    // trace should show the outcome.
    void Emit(Step::Kind kind, int value = 0, WindowEnum window = WindowEnum::None) {
        if (!trace_) return;
        Step step;
        step.kind = kind;
        step.value = value;
        step.window = window;
        step.state = state_;
        step.startPanel = kind == Step::Kind::LevelStart &&
                          GameRules::WaitsForStartPanel(state_.level, state_.week, state_.bonusStep >= 0);
        trace_(step);
    }

    void StartLevel() { Emit(Step::Kind::LevelStart); }

    // Changes of money during a game must go through here, or maxMoney would miss a peak.
    void AddMoney(GameRules::MoneyChange change) {
        state_.money = GameRules::MoneyAfter(state_.money, change);
        record_.maxMoney = std::max(record_.maxMoney, state_.money);
    }

    void PlayLevel() {
        const Day& day = Current();
        const auto& options = day.data.options;
        // A level with the RV option needs a third answer to be playable.
        int needed = day.data.isHaveRVOption ? 3 : 2;
        if (!day.playable || static_cast<int>(options.size()) < needed) {
            ended_ = true;  // the game would wait for a question that never comes
            return;
        }
        // An index outside the list is pulled to its nearest end: with three answers, -1 becomes 0
        // and 7 becomes 2.
        int choice = std::clamp(player_.answer(day, state_), 0, static_cast<int>(options.size()) - 1);
        // Kept for RestartLevel, which has to take back exactly this answer.
        lastOption_ = choice;
        AddMoney({options[choice].optionChangeMoneyValue, 1});
        state_.stats = GameRules::Apply(state_.stats, GameRules::AnswerChange(options[choice], ab_), +1);
        // Bonus levels leave the snapshot alone, so it still holds the offering day's stats when
        // LeaveChain brings them back.
        if (!day.isBonusLevel) snapshot_ = state_.stats;
        ++record_.answers;
        // Plays of a bonus level count towards the day that offered it, since state_.level does
        // not move in a chain.
        ++record_.playsAtDay[state_.level];
        Emit(Step::Kind::Answer, choice);
        EndOfTalk();
    }

    // The queue is worked out once, from the stats at this moment. When ShowWindow returns false,
    // the game has already moved elsewhere or ended, so the remaining windows and the step to the
    // next level must be skipped. After a skipped level GameOver calls this again to build a new
    // queue.
    void EndOfTalk() {
        const Day& day = Current();
        GameRules::TalkEnd end;
        end.stats = state_.stats;
        end.level = state_.level;
        end.week = state_.week;
        end.bonusLevel = day.isBonusLevel;
        end.offerGift = day.isOfferGiftLevel;
        end.specialOffer = day.isSpecialBonusOnEnd;
        end.rateUsDue = GameRules::IsRateUsDue(state_.week, ab_, rateUsClosed_);
        for (WindowEnum window : GameRules::WindowQueue(end))
            if (!ShowWindow(window, day)) return;
        if (state_.bonusStep >= 0)
            NextInChain();
        else
            NextLevel();
    }

    // False when the window leaves the queue (a game over, a chain, the end).
    bool ShowWindow(WindowEnum window, const Day& day) {
        switch (window) {
            // GameOver emits its own window step, so this must not reach the shared Emit below.
            case WindowEnum::GameOver: GameOver(); return false;
            // From now on IsRateUsDue is told that the window was closed.
            case WindowEnum::RateUs: rateUsClosed_ = true; break;
            case WindowEnum::EndWeek: {
                bool video = player_.watchWeekVideo();
                record_.weekVideos += video;
                AddMoney(GameRules::WeekReward(ab_, video));
                Emit(Step::Kind::Window, video, window);
                // Returns here because the shared Emit would report the window a second time, with
                // value 0.
                return true;
            }
            case WindowEnum::SpecialLevelOffer: {
                // Without a chain the player is not even asked. A refused offer goes on to the
                // shared Emit with value 0, and the queue continues.
                bool accept = day.chain >= 0 && player_.acceptSpecialOffer(day);
                if (!accept) break;
                AddMoney(GameRules::SpecialOfferReward(ab_));
                Emit(Step::Kind::Window, 1, window);
                EnterChain(day.chain);
                return false;
            }
            case WindowEnum::OfferRestartGame:
                Emit(Step::Kind::Window, 0, window);
                // The end of the story does not pass through NextLevel, so the last day is closed
                // here. This is the one place where finished becomes true.
                PassDay();
                record_.finished = true;
                ended_ = true;
                return false;
            case WindowEnum::GiftOffer:
            case WindowEnum::BabyName:
            case WindowEnum::None: break;
        }
        Emit(Step::Kind::Window, 0, window);
        return true;
    }

    void GameOver() {
        Emit(Step::Kind::Window, 0, WindowEnum::GameOver);
        ++record_.gameOversAtDay[state_.level];
        // Several stats can fail at once and each is counted, so the counts by stat may add up to
        // more than the number of game overs.
        for (int stat : GameRules::FailedStats(state_.stats)) {
            ++record_.gameOversByStat[stat];
            ++record_.failedStatsAtDay[state_.level][stat];
        }
        // Counted per slot for the whole game: restarting the week does not clear it, and a failed
        // bonus level counts for its offering day.
        int& failures = failures_[state_.level];
        ++failures;
        // From this many failures on, the player is no longer asked and the level is skipped, so a
        // player who keeps failing still gets past the day.
        Recovery recovery = failures >= BalanceSimulator::kFailuresBeforeSkip ? Recovery::SkipLevel
                                                                               : player_.recover(state_, failures);
        ++record_.recoveries[static_cast<int>(recovery)];
        switch (recovery) {
            case Recovery::RestartLevel: RestartLevel(); break;
            case Recovery::SkipLevel:
                // The stats must be full before EndOfTalk runs again. With the failing ones the
                // new queue would hold the game over once more, and the two methods would keep
                // calling each other.
                state_.stats = GameRules::Stats{};
                Emit(Step::Kind::Recovery, static_cast<int>(recovery));
                EndOfTalk();
                break;
            case Recovery::RestartWeek:
                // Only the stats and the position go back; money earned in the week stays.
                state_.stats = GameRules::Stats{};
                state_.level = GameRules::FirstLevelOfWeek(state_.week);
                state_.bonusStep = -1;
                Emit(Step::Kind::Recovery, static_cast<int>(recovery));
                StartLevel();
                break;
        }
    }

    // The last answer is rolled back and the story's own day at the level index
    // is built again, also when the failed level was a bonus level.
    void RestartLevel() {
        // Must come before bonusStep is cleared: after a failed bonus level, Current() would
        // otherwise return the offering day and the wrong answer would be taken back.
        const LevelOptionData& option = Current().data.options[lastOption_];
        state_.stats = GameRules::Apply(state_.stats, GameRules::AnswerChange(option, ab_), -1);
        // Takes the answer's money back, while maxMoney keeps a peak that answer may have set.
        AddMoney({-option.optionChangeMoneyValue, 1});
        state_.bonusStep = -1;
        Emit(Step::Kind::Recovery, static_cast<int>(Recovery::RestartLevel));
        StartLevel();
    }

    void PassDay() {
        double& money = record_.moneyAtDay[state_.level];
        // A restarted week passes its days again; the money of the first pass is the one kept. The
        // DayDone step is emitted each time.
        if (std::isnan(money)) money = state_.money;
        Emit(Step::Kind::DayDone);
    }

    // The day is passed: on to the next slot of the list. False at the list's
    // end (a list shorter than the story starts again before its end).
    bool Advance() {
        // Has to run while state_.level still names the passed day.
        PassDay();
        state_.level = GameRules::NextLevelIndex(state_.level, story_.slotCount());
        state_.week = GameRules::WeekOf(state_.level);
        // Index 0 means the list has started over, which ends the run with finished still false.
        ended_ = state_.level == 0;
        return !ended_;
    }

    void NextLevel() {
        if (!Advance()) return;
        // Within a week the stats carry over from day to day; only its first day refills them.
        if (GameRules::IsFirstLevelOfWeek(state_.level, state_.week)) state_.stats = GameRules::Stats{};
        StartLevel();
    }

    void EnterChain(int chain) {
        ++record_.chainsPlayed;
        // An empty chain counts as played and leads straight on to the next day.
        if (story_.chains()[chain].levels.empty()) {
            LeaveChain();
            return;
        }
        // A bonus level that replaces the story's own day starts at full stats.
        state_.stats = GameRules::Stats{};
        // state_.level is left on the offering day, because Current and NextInChain find the chain
        // through it.
        state_.bonusStep = 0;
        StartLevel();
    }

    void NextInChain() {
        const StoryModel::Chain& chain = story_.chains()[story_.days()[state_.level].chain];
        // In a chain of two levels, step 0 becomes 1 and plays the second; 1 becomes 2, which
        // equals the size, and the chain is over.
        ++state_.bonusStep;
        if (state_.bonusStep < static_cast<int>(chain.levels.size())) {
            StartLevel();
            return;
        }
        if (!chain.returns) {
            ended_ = true;  // the game would play this chain for ever
            return;
        }
        LeaveChain();
    }

    // Back in the list at the next day, with the offering day's stats; the week
    // bar and the stats are not reset, even at the start of a week.
    void LeaveChain() {
        state_.bonusStep = -1;
        if (!Advance()) return;
        // Restored only after Advance, so the DayDone step still shows the stats of the last bonus
        // level.
        state_.stats = snapshot_;
        StartLevel();
    }

    const StoryModel& story_;
    const ABVariables& ab_;
    const BalanceSimulator::Player& player_;
    BalanceSimulator::GameRecord& record_;
    const std::function<void(const Step&)>& trace_;
    State state_;
    GameRules::Stats snapshot_;
    std::vector<int> failures_;
    int lastOption_ = 0;
    bool rateUsClosed_ = false;
    bool ended_ = false;
};

// The answer whose outcome scores highest; the first of equal ones.
template <class Score>
int BestAnswer(const Day& day, const State& state, const ABVariables& ab, Score score) {
    // An empty list would give 0, an index without an answer; PlayLevel checks the number of
    // answers before it asks the player.
    int best = 0;
    double bestScore = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < static_cast<int>(day.data.options.size()); ++i) {
        const LevelOptionData& option = day.data.options[i];
        GameRules::Stats after = GameRules::Apply(state.stats, GameRules::AnswerChange(option, ab), +1);
        double value = score(after, option.optionChangeMoneyValue);
        if (value > bestScore) best = i, bestScore = value;
    }
    return best;
}

// The draw lies from 0 up to but not including 1, so a probability of 0 fails and 1 succeeds. Each
// call uses up random numbers, so an added or removed call changes the rest of the game.
bool Chance(std::mt19937_64& rng, double probability) {
    return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < probability;
}
}  // namespace

BalanceSimulator::BalanceSimulator(const StoryModel& story, ABVariables ab) : story_(story), ab_(ab) {}

void BalanceSimulator::Play(const Player& player, GameRecord& record, const std::function<void(const Step&)>& trace) const {
    Run(*this, player, record, trace).Play();
}

const char* BalanceSimulator::StrategyName(Strategy strategy) { return kStrategyNames[static_cast<int>(strategy)]; }

// An unknown name leaves strategy as it was. The bound is inclusive, so the name at index
// kBaseStrategies is accepted too.
bool BalanceSimulator::ParseStrategy(const std::string& name, Strategy& strategy) {
    for (int i = 0; i <= kBaseStrategies; ++i)
        if (name == kStrategyNames[i]) return (strategy = static_cast<Strategy>(i), true);
    return false;
}

// The same seed and game number give the same generator, so a single game can be played again on
// its own. The unsigned arithmetic wraps on overflow, which the mixing depends on.
std::mt19937_64 BalanceSimulator::GameRandom(std::uint64_t seed, std::uint64_t game) {
    // SplitMix64 of the pair, so neighbouring seeds and games draw unrelated streams.
    std::uint64_t z = seed * 0x9E3779B97F4A7C15ULL + game + 0x632BE59BD9B4E019ULL;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return std::mt19937_64(z ^ (z >> 31));
}

// The callbacks hold rng and ab by reference, so both must outlive the returned Player. They share
// the one generator, so the order in which the Run calls them is part of the outcome.
BalanceSimulator::Player BalanceSimulator::StrategyPlayer(Strategy strategy, std::mt19937_64& rng, double videoChance,
                                                          const ABVariables& ab) {
    Player player;
    player.watchWeekVideo = [&rng, videoChance] { return Chance(rng, videoChance); };
    // Only the random strategy may refuse; the others accept without drawing a number.
    player.acceptSpecialOffer = [&rng, strategy](const Day&) { return strategy != Strategy::Random || Chance(rng, 0.5); };
    switch (strategy) {
        case Strategy::Cautious:
            player.answer = [&ab](const Day& day, const State& state) {
                return BestAnswer(day, state, ab, [](const GameRules::Stats& after, int money) {
                    // The weight puts the weakest stat first and leaves money to break ties: a
                    // lowest stat of 3 with 50 money scores 3000050 and beats 2 with 900 money at
                    // 2000900.
                    return Lowest(after) * 1e6 + money;
                });
            };
            player.recover = [&rng, videoChance](const State&, int) {
                return Chance(rng, videoChance) ? Recovery::RestartLevel : Recovery::RestartWeek;
            };
            break;
        case Strategy::Greedy:
            player.answer = [&ab](const Day& day, const State& state) {
                return BestAnswer(day, state, ab, [](const GameRules::Stats& after, int money) {
                    // The same weighting turned round: the most money wins, and the weakest stat
                    // decides between equal sums.
                    return money * 1e6 + Lowest(after);
                });
            };
            player.recover = [&rng, videoChance](const State&, int) {
                return Chance(rng, videoChance) ? Recovery::SkipLevel : Recovery::RestartWeek;
            };
            break;
        case Strategy::Worst:
            player.answer = [&ab](const Day& day, const State& state) {
                // BestAnswer looks for the highest score, so the minus sign picks the answer that
                // leaves the weakest stat lowest. Money plays no part.
                return BestAnswer(day, state, ab, [](const GameRules::Stats& after, int) { return -Lowest(after); });
            };
            // This player does not skip a level by choice; the failure limit in GameOver is what
            // gets it past a day.
            player.recover = [](const State&, int) { return Recovery::RestartWeek; };
            break;
        case Strategy::Random:
        case Strategy::Mixed:
            // Random and Mixed answer and recover alike; they differ in acceptSpecialOffer above.
            // The upper bound of the distribution is inclusive, hence the - 1.
            player.answer = [&rng](const Day& day, const State&) {
                return std::uniform_int_distribution<int>(0, static_cast<int>(day.data.options.size()) - 1)(rng);
            };
            player.recover = [&rng, videoChance](const State&, int) {
                // With a videoChance of 0.4, about 60% of recoveries restart the week, and 20%
                // each restart or skip the level.
                if (!Chance(rng, videoChance)) return Recovery::RestartWeek;
                return Chance(rng, 0.5) ? Recovery::RestartLevel : Recovery::SkipLevel;
            };
            break;
    }
    return player;
}

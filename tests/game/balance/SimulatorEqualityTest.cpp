// The same player through the real game (headless script, both scenes, the
// house ad network) and through the balance simulator: the state after every
// answer and at the start of every level is the same in both.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "game/balance/BalanceSimulator.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/headless/ScriptRunner.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

namespace {
using Json = nlohmann::json;
using Step = BalanceSimulator::Step;
using Recovery = BalanceSimulator::Recovery;

// One player's choices, taken in turn.
struct Choices {
    std::vector<int> answers;  // 0-based
    std::vector<Recovery> recoveries;
    // One entry for each end-of-week window; true watches the video for the larger reward.
    std::vector<bool> weekVideos;
    std::vector<bool> offers;
};

// Takes the next entry and moves the position on. A list that has run out gives the fallback and
// leaves the position alone, so a test lists only the choices that matter to it.
template <class T>
T Next(const std::vector<T>& list, std::size_t& at, T otherwise) {
    return at < list.size() ? list[at++] : otherwise;
}

// The player keeps a reference to choices, which must outlive it. The four positions, for answers,
// recoveries, week videos and offers in that order, start at zero and are shared by copies of the
// player. Past the end of a list it gives answer 0, restarts the week, skips the video or declines
// the offer.
BalanceSimulator::Player ChoicePlayer(const Choices& choices) {
    auto at = std::make_shared<std::array<std::size_t, 4>>();
    BalanceSimulator::Player player;
    player.answer = [&choices, at](const StoryModel::Day&, const BalanceSimulator::State&) {
        return Next(choices.answers, (*at)[0], 0);
    };
    player.recover = [&choices, at](const BalanceSimulator::State&, int) {
        return Next(choices.recoveries, (*at)[1], Recovery::RestartWeek);
    };
    player.watchWeekVideo = [&choices, at] { return Next(choices.weekVideos, (*at)[2], false); };
    player.acceptSpecialOffer = [&choices, at](const StoryModel::Day&) { return Next(choices.offers, (*at)[3], false); };
    return player;
}

// Goes before the tap that asks for a video: the script runs advertisements by hand, so one is
// reported as loaded first. kVideoDone follows the tap, with the reward before the close.
const char* const kVideo = "ads loaded\nframes 1\n";
const char* const kVideoDone = "ads reward\nads close\n";

// What a player taps for each step the simulator takes; a tap on something the
// game does not show fails the script.
std::string ScriptLine(const Step& step, const StoryModel::Day& level, bool firstLevel) {
    switch (step.kind) {
        case Step::Kind::LevelStart:
            return std::string(step.startPanel ? "tap StartButton\n" : "") + (firstLevel ? "wait 8\n" : "wait 7\n") +
                   "print state\n";
        case Step::Kind::Answer: {
            // The third answer of a level with a rewarded option has a button of its own.
            // Otherwise the zero-based value becomes a button counted from 1, so value 0 taps
            // Option1Button.
            bool rewarded = level.data.isHaveRVOption && step.value == 2;
            std::string button = rewarded ? "OptionRVButton" : "Option" + std::to_string(step.value + 1) + "Button";
            // The state is printed before moving on to the next level, which matches the
            // simulator's state at its Answer step.
            return "tap " + button + "\nprint state\ntap NextLevelButton\n";
        }
        case Step::Kind::Recovery:
            switch (static_cast<Recovery>(step.value)) {
                case Recovery::RestartLevel: return std::string(kVideo) + "tap RestartLevelButton\n" + kVideoDone;
                case Recovery::SkipLevel: return std::string(kVideo) + "tap SkipLevelButton\n" + kVideoDone;
                case Recovery::RestartWeek: return "tap RestartWeekButton\n";
            }
            return "";
        case Step::Kind::Window:
            switch (step.window) {
                case WindowEnum::EndWeek:
                    return step.value ? std::string(kVideo) + "tap AdsRewardButton\n" + kVideoDone : "tap RewardButton\n";
                case WindowEnum::SpecialLevelOffer:
                    // NoThanksButton is found on two panels, so the tap names the panel as well.
                    return step.value ? "tap StartSpecialLevelButton\n" : "tap SpecialLevelOfferPanel/NoThanksButton\n";
                case WindowEnum::GiftOffer: return "tap GiftOfferPanel/NoThanksButton\n";
                case WindowEnum::RateUs: return "tap NotNowButton\n";
                // Nothing is tapped yet; the button is chosen by the Recovery step.
                case WindowEnum::GameOver: return "expect flag GameOverPanel IsShow true\n";
                default: return "";
            }
        case Step::Kind::DayDone: return "";
    }
    return "";
}

Json Compared(const BalanceSimulator::State& state) {
    return {{"money", state.money},
            {"currentLevel", state.level},
            {"currentWeek", state.week},
            {"motherMood", state.stats.motherMood},
            {"babyHealth", state.stats.babyHealth},
            {"morality", state.stats.morality}};
}

// Cuts the game's full printout down to the fields the simulator knows. An absent field other than
// money becomes null, so it shows as a difference instead of throwing.
Json Compared(const Json& printed) {
    Json state;
    for (const char* field : {"money", "currentLevel", "currentWeek", "motherMood", "babyHealth", "morality"})
        state[field] = printed.value(field, Json());
    // Money is read as a double; nlohmann compares an integer with a float by value, so 417 equals
    // 417.0.
    state["money"] = printed.value("money", 0.0);
    return state;
}

// Starts the real game in headless mode and loads the simulator's story from that game's engine,
// so both sides play the same content.
class ScriptAndSimulator : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([](LogLevel, std::string_view) {});
        LaunchOptions options;
        options.headless = true;
        options.dataDirectory = data.path();
        options.contentDirectory = TestEngine::AssetsDirectory();
        app = std::make_unique<GameApp>(options, backends);
        app->Start();
        runner = &app->CreateScriptRunner(output);
        story = StoryModel::Load(app->engine());
    }

    // Plays the choices in both until the simulator has started `levels` levels.
    void PlayBoth(const Choices& choices, int levels, std::array<int, 3> recoveries) {
        BalanceSimulator simulator(story, ABVariables{});
        BalanceSimulator::GameRecord record;
        std::string script = "ads mode manual\n";
        std::vector<Json> expected;
        int started = 0;
        std::array<int, 3> played{};
        const StoryModel::Day* level = nullptr;
        auto player = ChoicePlayer(choices);
        simulator.Play(player, record, [&](const Step& step) {
            // Play carries on to the end of the game, so steps past the last wanted level are
            // ignored. Starts are counted, not days: a replay or a bonus level counts again. The
            // last wanted level keeps its answer and windows, up to the next start.
            if (started > levels) return;
            if (step.kind == Step::Kind::LevelStart) {
                if (++started > levels) return;
                const StoryModel::Day& day = story.days()[step.state.level];
                // ScriptLine needs the level being played, to know whether it has a rewarded
                // answer; a bonus level is found through the day that offers its chain.
                level = step.state.bonusStep < 0 ? &day : &story.chains()[day.chain].levels[step.state.bonusStep];
            }
            script += ScriptLine(step, *level, started == 1);
            if (step.kind == Step::Kind::Recovery) ++played[step.value];
            // These are the two kinds for which ScriptLine prints a state, so the n-th expected
            // state belongs to the n-th printed one.
            if (step.kind == Step::Kind::LevelStart || step.kind == Step::Kind::Answer) expected.push_back(Compared(step.state));
        });
        std::istringstream lines(script);
        ASSERT_EQ(runner->Run(lines), 0) << output.str() << "\nscript:\n" << script;
        std::vector<Json> printed;
        std::istringstream out(output.str());
        for (std::string line; std::getline(out, line);)
            if (!line.empty() && line.front() == '{' && line.find("\"activeScene\"") != std::string::npos)
                printed.push_back(Compared(Json::parse(line)));
        // Must stop here on a difference, as the loop below indexes both lists by the same i.
        ASSERT_EQ(printed.size(), expected.size()) << script;
        EXPECT_EQ(played, recoveries) << "the choices do not play the recoveries they are meant to";
        for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(printed[i], expected[i]) << "state " << i;
    }

    ScratchDir data;
    DesktopBackends backends;
    std::unique_ptr<GameApp> app;
    ScriptRunner* runner = nullptr;
    std::ostringstream output;
    StoryModel story;
};

// The first month: a game over replayed, a tripled week reward, the rewarded
// answer, the bonus chain, a game over skipped, the rate-us popup, a game over
// recovered by restarting the week.
TEST_F(ScriptAndSimulator, TheFirstMonthLeavesTheSameStateAfterEveryStep) {
    Choices choices;
    choices.answers = {1, 1, 1, 0, 2, 0, 0, 1, 0, 1, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0};
    choices.recoveries = {Recovery::RestartLevel, Recovery::SkipLevel, Recovery::RestartWeek};
    choices.weekVideos = {true, false, false, false};
    choices.offers = {true};
    // There are 21 answers for 22 starts, so the last level gets the fallback answer 0. The counts
    // are indexed by Recovery: one level replayed, one skipped and no week restarted within these
    // starts.
    PlayBoth(choices, 22, {1, 1, 0});
}

// Both first weeks lost and restarted (day 1 has no start panel), the offer declined.
TEST_F(ScriptAndSimulator, DecliningTheOfferAndRestartingTheWeekAgreeToo) {
    Choices choices;
    choices.answers = {1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0};
    choices.recoveries = {Recovery::RestartWeek};
    choices.weekVideos = {false, true};
    choices.offers = {false};
    // Two restarts from a single listed recovery: the second comes from the fallback, which
    // restarts the week too.
    PlayBoth(choices, 9, {0, 0, 2});
}
}  // namespace

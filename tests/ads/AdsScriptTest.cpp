/*
 * Runs the game headless and plays rewarded videos through script lines, so that the ads commands,
 * the reported state and the countdown on screen are checked together. Run expects a whole script
 * to pass, while Refusal expects a single line to fail and hands back its message. Rewards are
 * counted from the log, and the count grows through a test, so later checks expect the running
 * total.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/engine/Log.h"
#include "platform/headless/ScriptRunner.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

namespace {
// The game as "tendrell --headless" runs it, with a fresh data folder, the
// remote values of a file given as --remote-config, and the log kept.
class AdsScriptTest : public ::testing::Test {
protected:
    AdsScriptTest() {
        LaunchOptions options;
        options.headless = true;
        options.dataDirectory = data.path() / "save";
        options.contentDirectory = TestEngine::AssetsDirectory();
        options.remoteConfig = data.Write("remote.json", R"({"reward_amount": "250"})").string();
        app = std::make_unique<GameApp>(options, backends);
        app->Start();
        // Set after Start, so lines holds what is logged from here on and not the start-up's
        // output.
        Log::SetSink([this](LogLevel, std::string_view text) { lines.emplace_back(text); });
        runner = &app->CreateScriptRunner(output);
    }

    // Runs the lines of a script; the first failing line fails the test.
    void Run(const std::string& script) {
        std::istringstream stream(script);
        ASSERT_EQ(runner->Run(stream), 0) << output.str();
    }
    // Matches whole lines only; a longer line that contains the text does not count.
    long Granted() const { return std::count(lines.begin(), lines.end(), "reward granted"); }
    std::string Refusal(const std::string& line) {
        std::string error;
        EXPECT_FALSE(runner->RunLine(line, error)) << line;
        return error;
    }

    // Members are destroyed in reverse order, so the folder outlives app, whose save data lies
    // inside it. output and backends stand before app for the same reason, as both are handed to
    // it by reference.
    ScratchDir data;
    std::vector<std::string> lines;
    std::ostringstream output;
    DesktopBackends backends;
    std::unique_ptr<GameApp> app;
    ScriptRunner* runner = nullptr;
};

TEST_F(AdsScriptTest, ManualModeStopsTheClockUntilTheScriptEndsTheVideo) {
    // The countdown still reads 5 after three seconds: in manual mode it does not run down.
    Run(R"(
ads mode manual
wait 0.5
expect state adReady false
ads loaded
expect state adReady true
ads request
expect state clockSpeed 0
expect state adShowing true
expect active HouseAdCloseButton
expect text HouseAdCountdown Reward in 5
wait 3
expect state clockSpeed 0
expect text HouseAdCountdown Reward in 5
ads close
expect state clockSpeed 1
expect state adShowing false
wait 1
)");
    EXPECT_EQ(Granted(), 0) << "closed, and no reward came";

    // The network may report the reward after the close, or before it.
    Run(R"(
ads loaded
ads request
ads close
expect state clockSpeed 1
ads reward
expect state clockSpeed 1
)");
    EXPECT_EQ(Granted(), 1);
    Run(R"(
ads loaded
ads request
ads reward
expect state clockSpeed 1
ads close
expect state clockSpeed 1
)");
    EXPECT_EQ(Granted(), 2);

    // The player's own close ends the video for good.
    Run(R"(
ads loaded
ads request
tap HouseAdCloseButton
expect state clockSpeed 1
)");
    // After ads close a late reward still counted; after the player's tap it is refused.
    EXPECT_NE(Refusal("ads reward").find("no shown rewarded video"), std::string::npos);
    EXPECT_EQ(Granted(), 2);
    EXPECT_EQ(runner->State()["ab"]["reward_amount"], 250) << "--remote-config was read";
    EXPECT_EQ(runner->State()["ab"]["progression"], 1);
}

TEST_F(AdsScriptTest, AutoModePlaysTheVideoAndRewardsAfterFiveSeconds) {
    // Two seconds in, the countdown shows 5 - 2 = 3, and 3.1 more pass the mark, so the reward
    // comes and the clock runs again. The second video is closed after one second, and the 6
    // seconds that follow would reveal a reward still pending.
    Run(R"(
wait 1.1
expect state adReady true
ads request
wait 2
expect state clockSpeed 0
expect text HouseAdCountdown Reward in 3
wait 3.1
expect state clockSpeed 1
expect state adShowing false
wait 1.1
ads request
wait 1
tap HouseAdCloseButton
expect state clockSpeed 1
wait 6
)");
    EXPECT_EQ(Granted(), 1) << "the second video was closed early";
}

TEST_F(AdsScriptTest, TheAdsCommandRefusesWhatItCannotDo) {
    Run("frames 1");
    EXPECT_NE(Refusal("ads mode sometimes").find("ads mode auto|manual"), std::string::npos);
    // The mode is still auto here, which is the reason for this refusal. After the switch to
    // manual, ads close fails for another one: no video is showing.
    EXPECT_NE(Refusal("ads reward").find("needs manual mode"), std::string::npos);
    EXPECT_NE(Refusal("ads").find("ads mode auto|manual"), std::string::npos);
    std::string error;
    ASSERT_TRUE(runner->RunLine("ads mode manual", error)) << error;
    EXPECT_NE(Refusal("ads dance").find("unknown ads command \"dance\""), std::string::npos);
    EXPECT_NE(Refusal("ads close").find("no rewarded video is showing"), std::string::npos);
}
}  // namespace

// The first-play hand on the next-level button and the sounds and effects
// that answer the player, played through the whole game headless.
#include <algorithm>
#include <string>

#include "ui/PlayFixture.h"

namespace {
int CountLines(const PlayFixture& play, const std::string& text) {
    return static_cast<int>(std::count_if(play.lines.begin(), play.lines.end(),
                                          [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::string Tutorial(const PlayFixture& play) { return play.State()["tutorials"]["nextLevel"].get<std::string>(); }
}  // namespace

// The hand's one-time rule over what an earlier run stored.
struct HandCase {
    const char* name;
    int stored;             // "NextLevelButtonTutorial" before this run
    const char* firstShown; // the hint once the first result shows
};

class NextLevelHand : public ::testing::TestWithParam<HandCase> {};

TEST_P(NextLevelHand, ShowsUntilTheButtonIsPressedOncePerInstallation) {
    const HandCase& param = GetParam();
    PlayFixture play({{"NextLevelButtonTutorial", param.stored}});
    play.Wait(PlayFixture::kQuestionDelay);
    play.Run("tap Option1Button");
    EXPECT_EQ(Tutorial(play), param.firstShown);
    play.Run(std::string("expect ") + (param.stored ? "inactive" : "active") + " NextLevelHand");
    play.Run("tap NextLevelButton");
    EXPECT_EQ(Tutorial(play), "done");
    EXPECT_EQ(play.Pref("NextLevelButtonTutorial"), 1);
    play.Wait(PlayFixture::kQuestionDelay);
    play.Run("tap Option1Button");
    play.Run("expect inactive NextLevelHand");
}

INSTANTIATE_TEST_SUITE_P(Tutorials, NextLevelHand,
                         ::testing::Values(HandCase{"FirstPlay", 0, "showing"}, HandCase{"LaterStart", 1, "done"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Only the game flow's step to the next day tells the tutorials which day it
// is; a development jump does not.
TEST(Tutorials, TheFlowReportsEachNewDayAndAJumpDoesNot) {
    PlayFixture play;
    play.PlayDay(1);
    EXPECT_EQ(CountLines(play, "TUTUT"), 1);
    play.Run("dev day 6");
    EXPECT_EQ(CountLines(play, "TUTUT"), 1);
}

// An answer answers at once: the tap, its outcome and the day's celebration.
TEST(Feedback, AnAnswerSoundsItsOutcomeAndCelebratesTheDay) {
    PlayFixture play;
    play.Wait(PlayFixture::kQuestionDelay);
    play.Run("sound heard lnx");
    play.Run("tap Option2Button");  // the first day's second answer costs baby health
    play.Run("sound heard click stat_down level_complete");
    EXPECT_GT(play.State()["effects"]["levelComplete"].get<int>(), 0);
    play.Run("tap NextLevelButton");
    play.Run("sound heard click");
}

// The two one-time hints over every way a player reaches them: the very first
// play, a later start of the app, and the seventh day (level index 6) reached
// by the flow's step to the next day, a development jump, a start of the app
// on that day, or a restart of its week.
#include <functional>
#include <map>
#include <string>

#include "game/GameManager.h"
#include "ui/PlayFixture.h"

namespace {
struct TutorialCase {
    const char* name;
    std::map<std::string, int> stored;  // what earlier runs left
    std::function<void(PlayFixture&)> arrive;
    int level;                // where the player is then
    const char* nextLevel;    // the next-level hand: "showing", "done" or "waiting"
    const char* upgradeRoom;  // the room-upgrade overlay
};

void FirstResult(PlayFixture& play) {
    play.Wait(PlayFixture::kQuestionDelay);
    play.Run("tap Option1Button");
}

// The sixth day played to its end: the week's reward, then the flow steps on.
void StepIntoTheSeventhDay(PlayFixture& play) {
    play.Wait(1);
    play.Run("dev day 5");
    play.PlayDay(2);
    play.Run("tap RewardButton");
    play.Wait(0.5);
}

void JumpToTheSeventhDay(PlayFixture& play) {
    play.Wait(1);
    play.Run("dev day 6");
    play.Wait(0.5);
}

void StartOnTheDay(PlayFixture& play) { play.Wait(3); }

// As the game-over window's restart-week button does, from the eighth day.
void RestartTheThirdWeek(PlayFixture& play) {
    play.Wait(3);
    GameManager::Get().RestartWeek();
    play.Wait(0.5);
}

const std::map<std::string, int> kHandDone = {{"NextLevelButtonTutorial", 1}};

class TutorialRules : public ::testing::TestWithParam<TutorialCase> {};

TEST_P(TutorialRules, EachHintShowsOnceAndOnlyWhereItsRuleSays) {
    const TutorialCase& param = GetParam();
    PlayFixture play(param.stored);
    param.arrive(play);
    nlohmann::json state = play.State();
    EXPECT_EQ(state["currentLevel"], param.level);
    EXPECT_EQ(state["tutorials"]["nextLevel"], std::string(param.nextLevel));
    EXPECT_EQ(state["tutorials"]["upgradeRoom"], std::string(param.upgradeRoom));
    bool overlay = std::string(param.upgradeRoom) == "showing";
    play.Run(std::string("expect ") + (overlay ? "active" : "inactive") + " UpgradeRoomTutorialPanel");
}

const TutorialCase kCases[] = {
    {"FirstPlay", {}, FirstResult, 0, "showing", "waiting"},
    {"LaterStartAfterTheHandWasPressed", kHandDone, FirstResult, 0, "done", "waiting"},
    {"LaterStartBeforeTheHandWasPressed", {{"currentLevel", 1}}, FirstResult, 1, "showing", "waiting"},
    {"SeventhDayByTheStepToTheNextDay", kHandDone, StepIntoTheSeventhDay, 6, "done", "showing"},
    {"SeventhDayOnceTheOverlayWasDone", {{"NextLevelButtonTutorial", 1}, {"UpgradeRoomTutorial", 1}},
     StepIntoTheSeventhDay, 6, "done", "done"},
    {"SeventhDayByADevelopmentJump", kHandDone, JumpToTheSeventhDay, 6, "done", "waiting"},
    {"SeventhDayByAStartOfTheApp", {{"NextLevelButtonTutorial", 1}, {"currentLevel", 6}, {"currentWeek", 2}},
     StartOnTheDay, 6, "done", "waiting"},
    {"SeventhDayByARestartOfItsWeek", {{"NextLevelButtonTutorial", 1}, {"currentLevel", 7}, {"currentWeek", 2}},
     RestartTheThirdWeek, 6, "done", "waiting"},
};

INSTANTIATE_TEST_SUITE_P(Arrivals, TutorialRules, ::testing::ValuesIn(kCases),
                         [](const auto& test) { return std::string(test.param.name); });
}  // namespace

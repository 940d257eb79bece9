// The story played end to end through headless scripts, in process: the real
// game (both scenes, the house ad network, the SQLite store in a temp folder),
// driven by the same commands the `tendrell --script` runs use.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "game/GameManager.h"
#include "game/GameInstall.h"
#include "game/LevelOptionData.h"
#include "game/MainData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/headless/ScriptRunner.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

namespace {
namespace fs = std::filesystem;
using Json = nlohmann::json;

// ---------------------------------------------------------------------------
// Scripts

// One story day: the question is up after at most 6.5 seconds; answer, then end the talk.
std::string Day(int option) {
    // Option numbers start at 1, to match the button names Option1Button and up. The 7 second wait
    // covers the 6.5 seconds the question needs; a shorter one would tap a button that is not up
    // yet. The script does not tap StartButton, so a day that opens with the start panel needs
    // that tap first.
    return "wait 7\ntap Option" + std::to_string(option) + "Button\ntap NextLevelButton\n";
}

// Week 1 with good answers: money 100 -10 +0 -40 = 50; mood 140, baby health 130, morality 110.
const std::string kGoodFirstWeek = Day(1) + Day(2) + Day(1);

// Week 1 with its two bad answers (baby health -40, then -60): game over on day 3.
// Mood 100 +5 +15 -5 = 115, baby health 0, morality 90, money 100.
const std::string kLostFirstWeek = Day(2) + Day(2) + Day(2) +
                                   "expect state babyHealth 0\n"
                                   "expect flag GameOverPanel IsShow true\n"
                                   "expect state windowsToShow []\n"
                                   "expect state showingWindows false\n";

// Manual ad network: the video under way loads; the rewarded buttons see it on the next frame.
const std::string kVideoLoaded = "ads loaded\nframes 1\n";

// Compares the live state, not the saved keys, so a test that also cares about saving adds its own
// "expect pref" lines. The text ends with a newline, as Day does, so that pieces can be joined
// with + and stay one command per line.
std::string ExpectStats(int mood, int health, int morality) {
    return "expect state motherMood " + std::to_string(mood) + "\nexpect state babyHealth " + std::to_string(health) +
           "\nexpect state morality " + std::to_string(morality) + "\n";
}

// ---------------------------------------------------------------------------
// Content folders

fs::path SourceAssets() { return TestEngine::AssetsDirectory(); }

// A missing or empty file gives the parser no input, and it throws. A wrong file name in a test
// therefore fails the test at once instead of passing on an empty document.
Json ReadJson(const fs::path& file) {
    std::ifstream stream(file);
    return Json::parse(stream);
}

// The document is read and edited in memory before the file is opened for writing, which empties
// it. An edit that throws leaves the file as it was.
void EditJson(const fs::path& file, const std::function<void(Json&)>& edit) {
    Json document = ReadJson(file);
    edit(document);
    std::ofstream(file) << document.dump(1);
}

// A copy of the game's assets that a test may change.
class ContentCopy {
public:
    // The target folder does not exist yet, so the copy creates it and puts the content of the
    // source folder straight into it. Edits then land in the copy, and other tests still see the
    // unchanged assets.
    ContentCopy() { fs::copy(SourceAssets(), path(), fs::copy_options::recursive); }
    fs::path path() const { return dir_.path() / "assets"; }
    // The asset is the record's bare name, such as LevelData_Day02; the folder and the extension
    // are added here. The method is const because it changes files on disk and no member, which
    // lets the broken content table work on a const ContentCopy.
    void EditRecord(const std::string& asset, const std::function<void(Json&)>& edit) const {
        EditJson(path() / "story" / "levels" / (asset + ".json"), edit);
    }
    // Edits the Level component on the root of a level template.
    void EditLevel(const std::string& templateName, const std::function<void(Json&)>& edit) const {
        // Looks at the root's own components, not at those of its children. If none has the type
        // Level, the edit does not run and the file is written back with the same content, so a
        // test on the wrong template sees no effect rather than an error.
        EditJson(path() / "templates" / "Levels" / (templateName + ".json"), [&](Json& document) {
            for (Json& component : document["root"]["components"])
                if (component["type"] == "Level") edit(component);
        });
    }
    // The parameter hides the method of the same name, hence this->path(). The template name may
    // hold a folder, as in "Levels/Level 2".
    void EditTemplate(const std::string& path, const std::function<void(Json&)>& edit) const {
        EditJson(this->path() / "templates" / (path + ".json"), edit);
    }
    // Replaces the whole file, and binary mode keeps the text byte for byte, so deliberately wrong
    // JSON can be written. A file stream creates no folders: the parent folder must be there
    // already, or nothing is written.
    void Write(const std::string& relative, const std::string& text) const {
        std::ofstream(path() / relative, std::ios::binary | std::ios::trunc) << text;
    }
    // Hands over the array inside the document by reference, so a change such as levels[20] = ...
    // reaches the file when EditJson writes it back.
    void EditLevelList(const std::function<void(Json&)>& edit) const {
        EditJson(path() / "resources" / "Levels" / "WorkLevels.json", [&](Json& document) { edit(document["levels"]); });
    }
    // The story record that the level list plays at a slot.
    std::string RecordAtSlot(int slot) const {
        // Two steps: the list gives the template's path for the slot, and the Level component on
        // that template's root names the record. Slots count from 0, so slot 126 is day 127.
        std::string level = ReadJson(path() / "resources" / "Levels" / "WorkLevels.json")["levels"][slot];
        Json document = ReadJson(path() / "templates" / (level + ".json"));
        for (const Json& component : document["root"]["components"])
            if (component["type"] == "Level") return component["levelData"];
        // Reached when the template's root has no Level component. An empty name then makes the
        // caller fail on a file that does not exist.
        return "";
    }
    // Edits story/levels.json, the day sequence and the heroine's names.
    void EditStory(const std::function<void(Json&)>& edit) const { EditJson(path() / "story" / "levels.json", edit); }

private:
    ScratchDir dir_;
};

// ---------------------------------------------------------------------------
// The game

struct ScriptResult {
    // 0 when the whole script passed; a refused tap, for example, gives 1.
    int status = 0;
    // What this one script printed, without the output of earlier scripts on the same game.
    std::string output;
    std::vector<Json> states;  // every "print state" line, in order
};

// Values stored before the game scene loads, as an earlier run would have left them.
using Saved = std::map<std::string, int>;

class Game {
public:
    // The log sink is set first so that lines logged during Start are kept too. The saved values
    // go in after Start, because the store is reached through the running engine, but before the
    // first script. The sink holds this object's address, so a Game must stay where it was built.
    explicit Game(const fs::path& data, const fs::path& content = SourceAssets(), const Saved& saved = {}) {
        Log::SetSink([this](LogLevel, std::string_view text) { log.emplace_back(text); });
        LaunchOptions options;
        options.headless = true;
        options.dataDirectory = data;
        options.contentDirectory = content;
        app = std::make_unique<GameApp>(options, backends);
        app->Start();
        PreferenceStore& store = app->engine().preferences();
        for (const auto& [key, value] : saved) store.SetInt(key, value);
        // The runner is handed out by reference and kept as a plain pointer; Game does not own it.
        // One runner serves all Play calls, so a setting such as "ads mode manual" made in one
        // script still holds in the next.
        runner = &app->CreateScriptRunner(output_);
    }

    ScriptResult Play(const std::string& script) {
        // output_ grows over the life of the game. Remembering its length before the run lets the
        // new part be cut out afterwards.
        std::size_t from = output_.str().size();
        std::istringstream lines(script);
        ScriptResult result;
        result.status = runner->Run(lines);
        result.output = output_.str().substr(from);
        std::istringstream printed(result.output);
        // A brace at the start is not enough to know a state line, since the "prefs" command
        // prints a JSON object as well. The "activeScene" key tells the two apart, and other
        // output is left unparsed.
        for (std::string line; std::getline(printed, line);)
            if (!line.empty() && line.front() == '{' && line.find("\"activeScene\"") != std::string::npos)
                result.states.push_back(Json::parse(line));
        return result;
    }

    // Members are destroyed in reverse order, so log is still alive while app is taken down, and a
    // line logged at that point has somewhere to go.
    std::vector<std::string> log;
    // Declared before app for the same reason: the app was given these backends and has to be gone
    // before they are.
    DesktopBackends backends;
    std::unique_ptr<GameApp> app;
    ScriptRunner* runner = nullptr;

private:
    std::ostringstream output_;
};

// Compares each entry with the name as a JSON string. An empty list, and also a null value, has
// nothing to walk through and gives false.
bool Contains(const Json& list, const std::string& name) {
    for (const Json& entry : list)
        if (entry == name) return true;
    return false;
}

// Fixture for one player's save. The data folder belongs to the test and not to the game, so a
// test can drop the game, launch again and find the progress of the first run.
class Flow : public ::testing::Test {
protected:
    Game& Launch(const fs::path& content = SourceAssets(), const Saved& saved = {}) {
        // The new Game is built before the assignment destroys the old one. A test that starts the
        // game a second time therefore calls game.reset() first, or two games would use the same
        // data folder at once.
        game = std::make_unique<Game>(data.path(), content, saved);
        return *game;
    }
    // Plays a script that must pass; a failure shows the failing line.
    ScriptResult Pass(const std::string& script) {
        ScriptResult result = game->Play(script);
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value. After a failure the test goes on, and the caller still gets the result.
        EXPECT_EQ(result.status, 0) << result.output;
        return result;
    }

    // Declared before game, so the game is destroyed while its data folder still exists.
    ScratchDir data;
    std::unique_ptr<Game> game;
};

// ---------------------------------------------------------------------------
// The week reward

TEST_F(Flow, AWeekEndsWithThePlainRewardAndTheNextWeekStartsFresh) {
    Launch();
    // The week leaves 50 coins, and the plain reward adds 100, giving 150. Closing the window
    // moves to slot 3, sets the stats back to 100 and clears the progress counter. currentWeek
    // counts from 0 while the text on screen counts from 1, so week 1 is shown as 2. The first day
    // of the new week then counts from the fresh values: 115, 110, 115 and a counter of 1.
    ScriptResult week = Pass(kGoodFirstWeek +
                             "expect state money 50\n"
                             "expect flag WeekRewardPanel IsShow true\n"
                             "expect text WeekRewardPanel/RewardText 100\n"
                             "expect text WeekRewardPanel/AdsRewardText 300\n"
                             "expect pref progressCounter 3\n"
                             "print state\n"
                             "tap RewardButton\n"
                             "expect flag WeekRewardPanel IsShow false\n"
                             "expect state money 150\n"
                             "expect pref money 150\n"
                             "expect state currentLevel 3\n"
                             "expect pref currentLevel 3\n"
                             "expect state currentWeek 1\n"
                             "expect pref currentWeek 1\n"
                             "expect text CurrentWeekText 2\n"
                             "expect text NextWeekText 3\n" +
                             ExpectStats(100, 100, 100) +
                             "expect pref motherMood 100\n"
                             "expect pref progressCounter 0\n"
                             "expect inactive ProgressLevels0\n"
                             // The first day of a week waits for the start panel.
                             "expect flag StartPanel IsShow true\n"
                             "tap StartButton\n" +
                             Day(1) + ExpectStats(115, 110, 115) + "expect pref progressCounter 1\n");
    ASSERT_EQ(week.states.size(), 1u);
    // The queue holds windows that still wait. The reward window has left it by the time it is
    // open, so the list is empty while the panel is among openPanels. The mood of 140 shows that
    // the stats are reset when the window is closed, not when it opens.
    EXPECT_EQ(week.states[0]["windowsToShow"], Json::array());
    EXPECT_TRUE(Contains(week.states[0]["openPanels"], "WeekRewardPanel"));
    EXPECT_EQ(week.states[0]["motherMood"], 140);
}

// The tripled reward comes only with the video's reward, whichever way the ad network runs.
class TripledWeekReward : public Flow, public ::testing::WithParamInterface<bool> {};

// Both ways must end in the same state: 50 coins plus three times 100 is 350, and the week moves
// on as with the plain reward. The parameter is true for the manual network and false for the
// automatic one.
TEST_P(TripledWeekReward, PaysThreeTimesTheRewardAfterTheVideo) {
    bool manual = GetParam();
    Launch();
    // Manual mode steps the video by commands: load, show, reward, close. Automatic mode has a
    // video ready and lets it run: after 2 seconds no coins have come, and after 4 more it is over
    // and paid. In both, the game clock stands at 0 while the video shows, yet the script's wait
    // still moves the video on.
    std::string video = manual ? kVideoLoaded +
                                 "tap AdsRewardButton\n"
                                 "expect state adShowing true\n"
                                 "expect state clockSpeed 0\n"
                                 "expect state money 50\n"
                                 "ads reward\n"
                                 "ads close\n"
                               : "expect state adReady true\n"
                                 "tap AdsRewardButton\n"
                                 "expect state adShowing true\n"
                                 "expect state clockSpeed 0\n"
                                 "wait 2\n"
                                 "expect state money 50\n"
                                 "wait 4\n";
    // The mode line has to lead the script, ahead of the days, so that the network is already
    // manual when the week ends and the video commands come.
    Pass(std::string(manual ? "ads mode manual\n" : "") + kGoodFirstWeek + video +
         "expect state adShowing false\n"
         "expect state clockSpeed 1\n"
         "expect state money 350\n"
         "expect pref money 350\n"
         "expect flag WeekRewardPanel IsShow false\n"
         "expect state currentLevel 3\n"
         "expect state currentWeek 1\n" +
         ExpectStats(100, 100, 100) + "expect pref progressCounter 0\n");
}

// Gives the two runs readable names, ending in Manual and Auto instead of an index.
INSTANTIATE_TEST_SUITE_P(AdModes, TripledWeekReward, ::testing::Values(true, false),
                         [](const auto& test) { return test.param ? "Manual" : "Auto"; });

// ---------------------------------------------------------------------------
// Game over and its recoveries

TEST_F(Flow, RestartLevelRollsTheLastAnswerBackAndReplaysTheDay) {
    Launch();
    // The restart takes back the last answer from the failing stats: mood 115 + 5 = 120, baby
    // health 0 + 60 = 60, morality stays 90, and the counter drops from 3 to 2. Playing day 3
    // again with the first answer gives 120 + 5 = 125 and 60 + 25 = 85, so the week is passed.
    Pass("ads mode manual\n" + kLostFirstWeek +
         kVideoLoaded +
         "tap RestartLevelButton\n"
         "expect flag GameOverPanel IsShow true\n"  // open until the reward arrives
         "ads reward\n"
         "ads close\n"
         "expect flag GameOverPanel IsShow false\n" +
         ExpectStats(120, 60, 90) +
         "expect state money 100\n"
         "expect pref progressCounter 2\n"
         "expect state currentLevel 2\n"
         "expect state levelName Level 3(Clone)\n"
         // The snapshot keeps the failing stats until the next answer.
         "expect pref levelWeekBabyHealth 0\n" +
         Day(1) + ExpectStats(125, 85, 90) + "expect flag WeekRewardPanel IsShow true\n");
}

TEST_F(Flow, RestartLevelAfterAClampedChangeRollsBackTheRequestedChange) {
    // Day 2's second answer made mood +30 and baby health -100.
    ContentCopy content;
    // Index 1 is the answer behind Option2Button. The fields edited are those of the Aggressive
    // column, the one this game plays with; a change to the plain fields would not show up in the
    // stats below.
    content.EditRecord("LevelData_Day02", [](Json& record) {
        Json& answer = record["options"][1];
        answer["optionChangeMotherMoodValueAggressive"] = 30;
        answer["optionChangeBabyHealthValueAggressive"] = -100;
        answer["optionChangeMoralityValueAggressive"] = 0;
    });
    Launch(content.path(), {{"currentLevel", 1}, {"levelWeekMotherMood", 140}});
    // Mood 140 + 30 stops at the limit of 150, but the rollback subtracts the full 30 and ends at
    // 120, below the 140 the day began with. Baby health falls by 100 to 0 and comes back to 100.
    // The rollback also saves the mood, so the stored key reads 120 as well.
    Pass("ads mode manual\n"
         "wait 7\n" +
         ExpectStats(140, 100, 100) +
         "tap Option2Button\n"
         "expect state motherMood 150\n"
         "expect pref motherMood 150\n"
         "tap NextLevelButton\n"
         "expect flag GameOverPanel IsShow true\n" +
         kVideoLoaded +
         "tap RestartLevelButton\n"
         "ads reward\n" +
         ExpectStats(120, 100, 100) + "expect pref motherMood 120\n");
}

TEST_F(Flow, SkipLevelResetsTheStatsAndEndsTheDayAsPassed) {
    Launch();
    // Unlike the restart, the skip does not roll anything back: the stats go to 100 and the lost
    // day counts as passed. Since it was the third day, the week reward follows, and its 100 coins
    // bring the untouched 100 to 200.
    Pass("ads mode manual\n" + kLostFirstWeek +
         kVideoLoaded +
         "tap SkipLevelButton\n"
         "expect flag GameOverPanel IsShow true\n"
         "ads reward\n"
         "ads close\n"
         "expect flag GameOverPanel IsShow false\n" +
         ExpectStats(100, 100, 100) +
         "expect state money 100\n"
         "expect state currentLevel 2\n"
         "expect flag WeekRewardPanel IsShow true\n"
         "tap RewardButton\n"
         "expect state currentLevel 3\n"
         "expect state money 200\n");
}

TEST_F(Flow, RestartWeekGoesBackToTheWeeksFirstDayWithoutAnAd) {
    Launch();
    // No ads command appears before the tap, so the button works with no video loaded. Coins are
    // kept while stats, counter and bar are cleared. The good week played again at once, without a
    // start panel, must end like the first time: 100 - 10 - 40 = 50 coins.
    Pass("ads mode manual\n" + kLostFirstWeek +
         "tap RestartWeekButton\n"
         "expect flag GameOverPanel IsShow false\n"
         "expect state currentLevel 0\n"
         "expect pref currentLevel 0\n"
         "expect state currentWeek 0\n" +
         ExpectStats(100, 100, 100) +
         "expect state money 100\n"
         "expect pref progressCounter 0\n"
         "expect pref SkinGiftTaken 0\n"
         "expect inactive ProgressLevels0\n"
         "expect state showingWindows false\n" +
         kGoodFirstWeek + "expect flag WeekRewardPanel IsShow true\nexpect state money 50\n");
}

TEST_F(Flow, AVideoClosedWithoutItsRewardLeavesTheGameOverWindowWithItsChoices) {
    Launch();
    Pass("ads mode manual\n" + kLostFirstWeek);
    // No video is ready: the two rewarded choices cannot be pressed.
    ScriptResult refused = game->Play("frames 1\ntap RestartLevelButton\n");
    // Play is used for this script instead of Pass because the refusal is the expected result. The
    // script stops at the refused tap, and the same game carries on with the next script.
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.output.find("not interactable"), std::string::npos) << refused.output;
    // Closing the video without a reward must also forget the choice made before it. The numbers
    // tell the two apart: a leftover restart would give 120, 60, 90 and a counter of 2, while the
    // skip gives 100, 100, 100 and leaves the counter at 3.
    Pass(kVideoLoaded +
         "tap RestartLevelButton\n"
         "ads close\n"
         "expect state adShowing false\n"
         "expect state clockSpeed 1\n"
         "expect flag GameOverPanel IsShow true\n"
         "expect state babyHealth 0\n"
         "expect pref progressCounter 3\n"
         "wait 1.1\n" +
         kVideoLoaded +
         // The next video's reward runs the skip, not the restart that was closed.
         "tap SkipLevelButton\n"
         "ads reward\n" +
         ExpectStats(100, 100, 100) +
         "expect pref progressCounter 3\n"
         "expect flag WeekRewardPanel IsShow true\n");
}

TEST_F(Flow, AnAnswerTheLevelDoesNotHaveIsLoggedAndIgnored) {
    Launch();
    Pass("wait 7\n");
    // The method is called directly, since a script can only tap buttons and this day has no third
    // one. The script before it must have waited for the game scene, or there would be no
    // GameManager instance to call. The "(none)" below means that the key was not even written.
    GameManager::Instance()->OnClick_Option(3);  // day 1 has two answers
    Pass("expect state money 100\n" + ExpectStats(100, 100, 100) +
         "expect pref progressCounter (none)\n"
         "expect flag ResultPanel IsShow false\n"
         "expect flag QuestionPanel IsShow true\n");
    bool logged = false;
    for (const std::string& line : game->log) logged = logged || line.find("Answer 3 does not exist") != std::string::npos;
    EXPECT_TRUE(logged);
}

// ---------------------------------------------------------------------------
// The window queue

TEST_F(Flow, RateUsIsQueuedOnEveryDayOfWeekFourUntilItIsClosed) {
    // Slot 10 is the second day of week index 3, so rate us is the single window of that day.
    // Closing it stores ShowRateUs as 1, and on slot 11, still in the same week, the day goes
    // straight to the week reward.
    Launch(SourceAssets(), {{"currentLevel", 10}, {"currentWeek", 3}});
    Pass(Day(1) +
         "expect flag RateUsPanel IsShow true\n"
         "expect state windowsToShow []\n"
         "tap NotNowButton\n"
         "expect flag RateUsPanel IsShow false\n"
         "expect pref ShowRateUs 1\n"
         "expect pref NotNow 1\n"
         "expect state currentLevel 11\n" +
         Day(1) +
         "expect flag RateUsPanel IsShow false\n"
         "expect flag WeekRewardPanel IsShow true\n"
         "expect state windowsToShow []\n");
}

TEST_F(Flow, RateUsComesBeforeTheWeekReward) {
    // Slot 11 ends the week, so two windows are due. Rate us is open and out of the queue while
    // EndWeek waits in it; closing the first opens the second. The level and week move on once the
    // reward window is closed.
    Launch(SourceAssets(), {{"currentLevel", 11}, {"currentWeek", 3}});
    Pass(Day(1) +
         "expect flag RateUsPanel IsShow true\n"
         "expect state windowsToShow [\"EndWeek\"]\n"
         "tap NeverButton\n"
         "expect pref ShowRateUs 1\n"
         "expect pref FirstShow 2\n"
         "expect flag WeekRewardPanel IsShow true\n"
         "expect state windowsToShow []\n"
         "tap RewardButton\n"
         "expect state currentLevel 12\n"
         "expect state currentWeek 4\n");
}

TEST_F(Flow, AGameOverIsAloneInItsQueueEvenInTheRateUsWeek) {
    // The day's stats come from the levelWeek keys, so storing 10 there starts the day close to
    // the edge. 10 - 55 is below zero and is held at 0, and the game over then keeps out both
    // windows that this day would otherwise show.
    Launch(SourceAssets(), {{"currentLevel", 11}, {"currentWeek", 3}, {"levelWeekBabyHealth", 10}});
    Pass(Day(2) +  // baby health -55
         "expect state babyHealth 0\n"
         "expect flag GameOverPanel IsShow true\n"
         "expect flag RateUsPanel IsShow false\n"
         "expect flag WeekRewardPanel IsShow false\n"
         "expect state windowsToShow []\n");
}

// The last day of week 4 also offers the bonus chain: rate us, week reward, special offer.
class FullQueue : public Flow {
protected:
    void SetUp() override {
        // Level names count from 1 and slots from 0, so "Level 12" is slot 11. The content check
        // refuses a special offer on the third day of a week, which is why an edited copy is
        // needed to get three windows into one queue.
        content.EditLevel("Level 12", [](Json& level) {
            level["isSpecialBonusOnEnd"] = true;
            level["nextLevel"] = "Levels/Bonus 1";
            level["bonusLevelName"] = "Flirt";
        });
        Launch(content.path(), {{"currentLevel", 11}, {"currentWeek", 3}});
        // Leaves the test at the second window: rate us is closed, the week reward is open and the
        // special offer waits. Manual ads set here stay in force for the test body.
        Pass("ads mode manual\n" + Day(1) +
             "expect flag RateUsPanel IsShow true\n"
             "expect state windowsToShow [\"EndWeek\",\"SpecialLevelOffer\"]\n"
             "tap NeverButton\n"
             "expect flag WeekRewardPanel IsShow true\n"
             "expect state windowsToShow [\"SpecialLevelOffer\"]\n"
             "expect state showingWindows true\n");
    }
    // A member rather than a local of SetUp, so the edited files are still there when the test
    // body loads further levels.
    ContentCopy content;
};

TEST_F(FullQueue, TheSpecialOfferComesLastAndDecliningMovesOn) {
    // The button is named with its panel because the gift offer has a NoThanksButton too. Closing
    // the last window empties the queue and ends showingWindows, and the game goes on to the next
    // regular day instead of the bonus level.
    Pass("tap RewardButton\n"
         "expect flag SpecialLevelOfferPanel IsShow true\n"
         "expect state windowsToShow []\n"
         "tap SpecialLevelOfferPanel/NoThanksButton\n"
         "expect state currentLevel 12\n"
         "expect state isBonusLevels false\n"
         "expect state showingWindows false\n");
}

TEST_F(FullQueue, RestartingTheWeekFromTheRewardWindowDropsTheRestOfTheQueue) {
    // The week restarts at slot 9, the first of week index 3. If the waiting special offer stayed
    // in the queue, it would come up after the replayed day; that day must show its own gift offer
    // alone and then lead to slot 10.
    Pass(kVideoLoaded +
         "tap AdsRestartButton\n"
         "ads reward\n"
         "ads close\n"
         "expect flag WeekRewardPanel IsShow false\n"
         "expect state windowsToShow []\n"
         "expect state showingWindows false\n"
         "expect state currentLevel 9\n"
         "expect flag StartPanel IsShow true\n"
         // The restarted day builds its own queue: its own gift offer, then the next day.
         "tap StartButton\n"
         "expect flag Bars IsShow true\n" +
         Day(1) +
         "expect flag SpecialLevelOfferPanel IsShow false\n"
         "expect flag GiftOfferPanel IsShow true\n"
         "tap GiftOfferPanel/NoThanksButton\n"
         "expect state currentLevel 10\n");
}

// ---------------------------------------------------------------------------
// The bonus chain of day 5

class BonusChain : public Flow {
protected:
    // Day 5's second answer: mood +10, morality -10.
    void SetUp() override {
        // Slot 4 is day 5. After its second answer the stats are mood 110, baby health 100 and
        // morality 90, the values the tests expect back after the chain. The counter is 1 because
        // the stored progress starts without the week's first day.
        Launch(SourceAssets(), {{"currentLevel", 4}, {"currentWeek", 1}});
        Pass(Day(2) +
             "expect flag SpecialLevelOfferPanel IsShow true\n"
             "expect text SpecialLevelOfferPanel/AdsRewardText +300\n"
             "expect state bonusCounter 0\n"
             "expect pref progressCounter 1\n");
    }
};

TEST_F(BonusChain, AcceptingPlaysBothBonusLevelsAndReturnsToDaySixWithDayFivesStats) {
    // Coins: 100 + 300 for accepting - 15 in the first bonus level = 385. The chain plays on stats
    // of its own that start at 100, while the levelWeek keys keep day 5's mood of 110. Bonus days
    // leave the saved counter at 1, and the return to slot 5 brings back 110, 100, 90.
    Pass("tap StartSpecialLevelButton\n"
         "expect flag SpecialLevelOfferPanel IsShow false\n"
         "expect state money 400\n"
         "expect state levelName Bonus 1(Clone)\n"
         "expect state isBonusLevels true\n"
         "expect state bonusCounter 1\n"
         "expect state currentLevel 4\n" +
         ExpectStats(100, 100, 100) +
         "expect flag ProgressBarBonus IsShow true\n"
         "expect flag ProgressBar IsShow false\n"
         "expect inactive BonusProgressLevels0\n"
         "wait 7\n"
         "tap Option1Button\n"  // -15 coins, mood +20
         "expect state motherMood 120\n"
         "expect pref progressCounter 1\n"
         "expect pref levelWeekMotherMood 110\n"
         "tap NextLevelButton\n"
         "expect state levelName Bonus 2(Clone)\n"
         "expect state bonusCounter 2\n"
         "expect state motherMood 120\n"  // a bonus level after a bonus level keeps the stats
         "expect active BonusProgressLevels0\n"
         "expect inactive BonusProgressLevels1\n" +
         Day(1) +
         "expect state isBonusLevels false\n"
         "expect state levelName Level 6(Clone)\n"
         "expect state currentLevel 5\n"
         "expect pref currentLevel 5\n"
         "expect state currentWeek 1\n" +
         ExpectStats(110, 100, 90) +
         "expect state money 385\n"
         "expect flag ProgressBar IsShow true\n"
         "expect flag ProgressBarBonus IsShow false\n"
         "expect pref progressCounter 1\n" +
         Day(1) + "expect flag WeekRewardPanel IsShow true\nexpect pref progressCounter 2\n");
}

TEST_F(BonusChain, DecliningMovesOnToTheNextDay) {
    // Declining pays no 300 coins and does not touch the stats, so day 6 starts with day 5's
    // result, the same stats as after a played chain.
    Pass("tap SpecialLevelOfferPanel/NoThanksButton\n"
         "expect state isBonusLevels false\n"
         "expect state levelName Level 6(Clone)\n"
         "expect state currentLevel 5\n"
         "expect state money 100\n" +
         ExpectStats(110, 100, 90));
}

// A game over inside the chain, then the week restarted: a regular week whose bar lights again.
TEST_F(Flow, RestartingTheWeekFromABonusLevelsGameOverLeavesTheChain) {
    ContentCopy content;
    // The bonus level starts with a mood of 100, so -150 on its second answer is enough to bring
    // the mood to 0 and cause the game over.
    content.EditRecord("LevelData_Bonus01", [](Json& record) {
        record["options"][1]["optionChangeMotherMoodValueAggressive"] = -150;
    });
    Launch(content.path(), {{"currentLevel", 4}, {"currentWeek", 1}});
    // The restart has to clear the bonus state as well as the level. If isBonusLevels stayed true,
    // the replayed day would not count, because bonus days leave the counter and the regular bar
    // alone. Slot 3 is the first day of the week, so the start panel has to be tapped before Day.
    Pass(Day(2) +
         "tap StartSpecialLevelButton\n"
         "expect state isBonusLevels true\n" +
         Day(2) +
         "expect flag GameOverPanel IsShow true\n"
         "tap RestartWeekButton\n"
         "expect state isBonusLevels false\n"
         "expect state currentLevel 3\n"
         "expect flag ProgressBarBonus IsShow false\n"
         "tap StartButton\n" +
         Day(1) + "expect pref progressCounter 1\nexpect active ProgressLevels0\n");
}

// ---------------------------------------------------------------------------
// The end of the first chapter and of the story

TEST_F(Flow, TheBabyIsNamedAfterDay126AndTheNextTextsUseTheName) {
    // Day 127 (slot 126) plays a record whose first answer names the baby.
    ContentCopy content;
    // The record is looked up through the level list instead of being named here, so the test
    // still edits the right one if the slot gets another record.
    content.EditRecord(content.RecordAtSlot(126), [](Json& record) {
        Json& answer = record["options"][0];
        // Index 0 of a text list is English. The result text holds the placeholder twice to show
        // that every occurrence is replaced, not just the first.
        answer["newOptionTexts"][0] = "Ask [Baby name]";
        answer["newResultTexts"][0] = "[Baby name] is asleep. [Baby name] snores.";
    });
    Launch(content.path());
    // The wait lets the game scene load before the jump. "dev day" takes a slot, so 125 is day
    // 126. The space after babyName in the last line belongs to the command: it expects an empty
    // value.
    Pass("wait 3\n"
         "dev day 125\n" +
         Day(1) +
         "expect flag BabyNamePanel IsShow true\n"
         "expect state windowsToShow []\n"
         "expect state babyName \n");
    // With an empty field the button cannot be pressed, so the story cannot go on without a name.
    // The script is meant to fail, so Play is used in place of Pass.
    ScriptResult empty = game->Play("tap OkButton\n");
    EXPECT_NE(empty.output.find("not interactable"), std::string::npos) << empty.output;
    // Slot 126 begins a week, as 126 is divisible by 3, so the start panel comes before the
    // question.
    Pass("type InputFieldText Lily\n"
         "tap OkButton\n"
         "expect flag BabyNamePanel IsShow false\n"
         "expect pref babyName Lily\n"
         "expect state babyName Lily\n"
         "expect pref Chapter1Done 1\n"
         "expect state currentLevel 126\n"
         "tap StartButton\n"
         "wait 7\n"
         "expect text Option1Button Ask Lily\n"
         "tap Option1Button\n"
         "expect text ResultText Lily is asleep. Lily snores.\n");
    // The name is saved: the next start shows it as well.
    game.reset();
    // Only the content folder is passed again; the name and the slot have to come from the data
    // folder that the first game left behind.
    Launch(content.path());
    Pass("wait 3\n"
         "expect state babyName Lily\n"
         "expect state currentLevel 126\n"
         "tap StartButton\n"
         "wait 7\n"
         "expect text Option1Button Ask Lily\n");
}

TEST_F(Flow, TheHeroineOfTheStoryNamesEveryEmptySpeaker) {
    // Day 1: she thinks, she asks, and her champagne answer is told by her.
    ContentCopy content;
    // Nine names, one for each language, in the same order as the text lists of the story records.
    content.EditStory([](Json& story) {
        story["mainPersonName"] = {"Mia", "ミア", "Мия", "米娅", "米婭", "Mia", "Mia", "Mía", "미아"};
    });
    Launch(content.path());
    Pass("wait 7\n"
         "expect text ThoughtNameText Mia\n"
         "expect text QuestionNameText Mia\n"
         "tap Option2Button\n"
         "expect text ResultNameText Mia\n");
}

TEST_F(Flow, AfterDay197TheRestartOfferStartsTheStoryAgain) {
    Launch();
    // Slot 196 is the last of the 197 days. Accepting the offer must reset both the running state
    // and the saved keys, or the next start would return to the end of the story.
    Pass("wait 3\n"
         "dev day 196\n" +
         Day(1) +
         "expect flag OfferRestartGamePanel IsShow true\n"
         "expect state windowsToShow []\n"
         "tap RestartGame\n"
         "expect flag OfferRestartGamePanel IsShow false\n"
         "expect state currentLevel 0\n"
         "expect pref currentLevel 0\n"
         "expect state currentWeek 0\n"
         "expect pref currentWeek 0\n"
         "expect state levelName Level 1(Clone)\n" +
         ExpectStats(100, 100, 100) + "expect pref progressCounter 0\n");
}

// ---------------------------------------------------------------------------
// Saved progress

TEST_F(Flow, ARestartMidWeekRestoresTheDayTheStatsAndTheWeekBar) {
    Launch();
    // After two good days the mood is 135, and the coins are 100 - 10 + 0 = 90. The state is
    // printed before the game is closed, to be compared with what the second start loads.
    ScriptResult before = Pass(Day(1) + Day(2) + "wait 1\nprint state\n");
    game.reset();
    Launch();
    ScriptResult after = Pass("wait 3\n"
                              "print state\n"
                              "expect pref progressCounter 2\n"
                              "expect active ProgressLevels0\n"
                              "expect active ProgressLevels1\n"
                              "expect inactive ProgressLevels2\n");
    ASSERT_EQ(before.states.size(), 1u);
    ASSERT_EQ(after.states.size(), 1u);
    // The two states are compared field by field, because a whole state line also holds values
    // that do not belong to the saved progress, such as open panels.
    for (const char* field : {"currentLevel", "currentWeek", "money", "motherMood", "babyHealth", "morality", "levelName"})
        EXPECT_EQ(after.states[0][field], before.states[0][field]) << field;
    // Fixed values on top of the comparison: two states that were wrong in the same way would
    // otherwise pass. The last day then takes 40 coins and ends at the same 50 as an uninterrupted
    // week.
    EXPECT_EQ(after.states[0]["currentLevel"], 2);
    EXPECT_EQ(after.states[0]["motherMood"], 135);
    Pass(Day(1) + "expect flag WeekRewardPanel IsShow true\nexpect state money 50\n");
}

TEST_F(Flow, ARestartWithTheGameOverOpenReplaysTheDayWithTheFailingStats) {
    Launch();
    // The game is closed with the window open and nothing chosen. The next start takes the failing
    // stats from the snapshot and opens day 3 without a game over, although baby health is 0: the
    // stats are judged after an answer. 0 + 25 = 25 then passes the day.
    Pass(kLostFirstWeek);
    game.reset();
    Launch();
    Pass("wait 3\n"
         "expect state currentLevel 2\n" +
         ExpectStats(115, 0, 90) +
         "expect flag GameOverPanel IsShow false\n" +
         Day(1) +  // baby health +25 brings the day through
         "expect state babyHealth 25\n"
         "expect flag WeekRewardPanel IsShow true\n");
}

TEST_F(Flow, ARestartInsideTheBonusChainDropsTheChainsChanges) {
    Launch(SourceAssets(), {{"currentLevel", 4}, {"currentWeek", 1}});
    // The game is closed on the second bonus level, after the first one changed the stats. The
    // chain itself is not resumed: the next start is on day 5 with the stats that its own answer
    // left.
    Pass(Day(2) + "tap StartSpecialLevelButton\n" + Day(1) + "expect state levelName Bonus 2(Clone)\n");
    game.reset();
    Launch();
    Pass("wait 3\n"
         "expect state currentLevel 4\n"
         "expect state levelName Level 5(Clone)\n"
         "expect state isBonusLevels false\n" +
         ExpectStats(110, 100, 90));
}

// The same script on two fresh saves leaves the same saved state.
TEST(FlowDeterminism, TheSameScriptSavesTheSameState) {
    // Passes through the parts where chance or timing could slip in: automatic videos, a rewarded
    // answer and a bonus chain. It ends by printing the running state and then the stored values.
    const std::string script = kGoodFirstWeek +
                               "tap AdsRewardButton\n"
                               "wait 6\n"
                               "tap StartButton\n"
                               "wait 7\n"
                               "tap OptionRVButton\n"
                               "tap NextLevelButton\n" +
                               Day(2) + "tap StartSpecialLevelButton\n" + Day(1) +
                               "print state\n"
                               "prefs\n";
    std::vector<std::string> outputs;
    for (int run = 0; run < 2; ++run) {
        // A fresh folder for each run, so the second game cannot read what the first one saved.
        // The game is declared after the folder and is therefore gone before it.
        ScratchDir data;
        Game game(data.path());
        ScriptResult result = game.Play(script);
        ASSERT_EQ(result.status, 0) << result.output;
        outputs.push_back(result.output);
    }
    EXPECT_EQ(outputs[0], outputs[1]);
    // The script prints exactly two lines here, the state and then the stored values. The first
    // has to be read to get to the second.
    std::istringstream lines(outputs[0]);
    std::string state, saved;
    std::getline(lines, state);
    std::getline(lines, saved);
    Json prefs = Json::parse(saved);
    // The coins are stored as text and the other keys as integers, hence the quotes around 715.
    EXPECT_EQ(prefs["money"], "715");  // 50 x3 after the video, +80 cupcakes, +300 offer, -15 in the chain
    EXPECT_EQ(prefs["currentLevel"], 4);
    EXPECT_EQ(prefs["babyGender"], 1);
}

// ---------------------------------------------------------------------------
// Local rules of the progress model

// MainData with its loader over an in-memory store, without the rest of the game.
class ProgressModel : public ::testing::Test {
protected:
    void SetUp() override {
        // The types must be registered before the scene is built, because the scene below names
        // its components by type.
        RegisterGameTypes(test.engine->registry());
        // Stands in for the real main scene: one object with the model and its loader. A failed
        // build is reported here with its error and passed on as false.
        test.engine->RegisterSceneBuilder("Main", [this](Scene& scene) {
            std::string error;
            bool built = test.engine->templates().BuildScene(
                Json::parse(R"({"roots": [{"name": "GameManager", "components": [{"type": "MainData"}, {"type": "LoadData"}]}]})"),
                "Main.json", scene, error);
            EXPECT_TRUE(built) << error;
            return built;
        });
    }
    MainData& Data() {
        // The scene loads on the first call and not in SetUp, so values that a test puts into
        // Store() beforehand are there when the loader runs.
        if (!MainData::HasInstance()) test.engine->LoadScene("Main");
        return *MainData::Instance();
    }
    PreferenceStore& Store() { return test.engine->preferences(); }
    TestEngine test;
};

TEST_F(ProgressModel, AFirstStartHasAHundredCoinsStoredAtOnce) {
    MainData& data = Data();
    EXPECT_EQ(data.money, 100);
    // Read from the store and not from the model: the starting coins are written right away, as
    // text. The babyGender of -1 below is the value before one has been set.
    EXPECT_EQ(Store().GetString("money"), "100");
    EXPECT_EQ(data.currentMotherMood, 100);
    EXPECT_EQ(data.babyGender, -1);
}

TEST_F(ProgressModel, StatsAreClampedAndStoredAtOnce) {
    // Pointers to members let one loop test three setters. The cases cover both limits: 140 + 30
    // stops at 150, 5 - 20 stops at 0, and 1 - 1 lands on 0 exactly. The last case adds nothing to
    // 150, yet must still be stored, as the key holds 0 from the case before.
    struct Case {
        void (MainData::*set)(int);
        int MainData::*stat;
        const char* key;
        int start, delta, expected;
    } cases[] = {
        {&MainData::SetMotherMood, &MainData::currentMotherMood, "motherMood", 140, 30, 150},
        {&MainData::SetMorality, &MainData::currentMorality, "morality", 5, -20, 0},
        {&MainData::SetBabyHealth, &MainData::currentBabyHealth, "babyHealth", 1, -1, 0},
        {&MainData::SetBabyHealth, &MainData::currentBabyHealth, "babyHealth", 150, 0, 150},
    };
    MainData& data = Data();
    for (const Case& c : cases) {
        // The start value is assigned directly, past the setter, so nothing is stored until the
        // call under test.
        data.*c.stat = c.start;
        (data.*c.set)(c.delta);
        EXPECT_EQ(data.*c.stat, c.expected) << c.key << " " << c.start << " + " << c.delta;
        // The fallback of -1 lies outside the range from 0 to 150, so a key that was not written
        // cannot pass as a correct value.
        EXPECT_EQ(Store().GetInt(c.key, -1), c.expected) << c.key;
    }
}

TEST_F(ProgressModel, AddMoneyMultipliesOnlyGainsAndAddsToTheStoredAmount) {
    // 5 x 1.5 = 7.5 is cut to 7. A loss of 5 stays 5 even with a factor of 3, and a factor below 1
    // does not shrink a gain, so 5 x 0.5 still adds 5.
    struct Case {
        int value;
        float multi;
        double added;
    } cases[] = {{5, 1.5f, 7}, {-5, 3.0f, -5}, {5, 0.5f, 5}, {0, 1.0f, 0}, {100, 3.0f, 300}};
    MainData& data = Data();
    for (const Case& c : cases) {
        double before = data.money;
        data.AddMoney(c.value, c.multi, true, false);
        EXPECT_EQ(data.money, before + c.added) << c.value << " x " << c.multi;
    }
    // Changed behind the model's back: the next addition starts from the stored text.
    Store().SetString("money", "40");
    // The model holds 407 coins by now (100 + 7 - 5 + 5 + 0 + 300), but the sum is 40 + 5 = 45. An
    // addition built on the value in memory would give 412.
    data.AddMoney(5, 1, false, false);
    EXPECT_EQ(data.money, 45);
    EXPECT_EQ(Store().GetString("money"), "45");
}

TEST_F(ProgressModel, SnapshotsRestoreTheStatsButNotTheCurrentKeys) {
    MainData& data = Data();
    // Loading before anything was saved must leave the normal start value of 100 and not zeros.
    data.LoadLevelStats();  // nothing saved yet
    EXPECT_EQ(data.currentMotherMood, 100);
    data.SetMotherMood(-30);
    // The snapshot is taken at 70 and the next change goes to 40. Loading brings the model back to
    // 70, while the motherMood key still says 40: the snapshot has keys of its own, and loading
    // does not write the current ones.
    data.SaveLevelStats();
    data.SetMotherMood(-30);
    data.LoadLevelStats();
    EXPECT_EQ(data.currentMotherMood, 70);
    EXPECT_EQ(Store().GetInt("motherMood"), 40);
}

TEST(StandardParameters, CombineKeepsTheFirstMapsValueOfARepeatedKey) {
    AnalyticsParameters first{{"week", 1}, {"level", 2}};
    AnalyticsParameters second{{"week", 9}, {"placement_type", std::string("week_reward")}};
    // The result keeps the order of the first list and appends the keys that are new in the
    // second. "week" occurs in both, so it appears once with the value 1, and 4 entries become 3.
    AnalyticsParameters combined = MainData::Combine(first, second);
    ASSERT_EQ(combined.size(), 3u);
    EXPECT_EQ(combined[0].first, "week");
    EXPECT_EQ(std::get<int>(combined[0].second), 1);
    EXPECT_EQ(combined[1].first, "level");
    EXPECT_EQ(combined[2].first, "placement_type");
}

TEST(ProgressionColumns, EachVariantPicksItsColumnAndAnyOtherNone) {
    LevelOptionData option;
    // Nine different numbers, so that a mix-up of either the column or the stat shows in the
    // result. Variants 0, 1 and 2 pick the plain, Aggressive and Aggressive2 fields; 3 and -1 lie
    // just outside and must give zero changes instead of falling back to a column.
    option.optionChangeMotherMoodValue = 1;
    option.optionChangeBabyHealthValue = 2;
    option.optionChangeMoralityValue = 3;
    option.optionChangeMotherMoodValueAggressive = 10;
    option.optionChangeBabyHealthValueAggressive = 20;
    option.optionChangeMoralityValueAggressive = 30;
    option.optionChangeMotherMoodValueAggressive2 = 100;
    option.optionChangeBabyHealthValueAggressive2 = 200;
    option.optionChangeMoralityValueAggressive2 = 300;
    struct Case {
        int progression, mood, health, morality;
    } cases[] = {{0, 1, 2, 3}, {1, 10, 20, 30}, {2, 100, 200, 300}, {3, 0, 0, 0}, {-1, 0, 0, 0}};
    for (const Case& c : cases) {
        LevelOptionData::StatChange change = option.Changes(c.progression);
        EXPECT_EQ(change.motherMood, c.mood) << c.progression;
        EXPECT_EQ(change.babyHealth, c.health) << c.progression;
        EXPECT_EQ(change.morality, c.morality) << c.progression;
    }
}

// ---------------------------------------------------------------------------
// The content check

struct BrokenContent {
    // Also becomes part of the gtest name, so it must be unique in the table and hold no spaces or
    // punctuation.
    const char* name;
    // Breaks a fresh copy of the good content, so the rest of the copy still follows the rules.
    std::function<void(const ContentCopy&)> edit;
    const char* message;  // the error names the file and the field
};

// gtest finds this function by the type's namespace, so it has to stay next to BrokenContent.
// Without it, a failure would print the raw bytes of the struct.
void PrintTo(const BrokenContent& content, std::ostream* out) { *out << content.name; }

class ContentCheckTest : public ::testing::TestWithParam<BrokenContent> {};

// Takes a figure (or any child) off a level template's root.
void EraseChild(Json& levelTemplate, const std::string& name) {
    Json& children = levelTemplate["root"]["children"];
    for (auto child = children.begin(); child != children.end(); ++child)
        if ((*child)["name"] == name) {
            // Erasing makes the iterator invalid, so the function has to return right away. It
            // removes the first direct child with the name; if there is none, the template stays
            // as it is.
            children.erase(child);
            return;
        }
}

// Runs the check without starting the game and returns what it printed; the status goes out
// through the reference. The capture has to be ended by GetCapturedStdout, since gtest allows one
// capture of stdout at a time.
std::string CheckContent(const fs::path& content, int& status) {
    LaunchOptions options;
    options.checkContent = true;
    options.contentDirectory = content;
    DesktopBackends backends;
    GameApp app(options, backends);
    ::testing::internal::CaptureStdout();
    status = app.CheckContent();
    return ::testing::internal::GetCapturedStdout();
}

TEST(ContentCheckAssets, TheGamesOwnContentHasNoErrors) {
    // Starts at a value that is neither success (0) nor a found error (1), so a status that was
    // not set cannot pass.
    int status = -1;
    std::string printed = CheckContent(SourceAssets(), status);
    EXPECT_EQ(status, 0) << printed;
    // The summary line is compared word for word, so a change in the number of written days has to
    // be made here too.
    EXPECT_NE(printed.find("197 days written, 0 slots repeat written days until theirs are written, 0 errors"),
              std::string::npos)
        << printed;
}

// A translation may keep the English words when they are names, loan words or numbers.
TEST(ContentCheckAssets, NamesAndLoanWordsMayStayAsInEnglish) {
    ContentCopy content;
    content.EditRecord("LevelData_Day13", [](Json& r) {
        // The same text in all nine languages would normally be reported as untranslated. It
        // passes because its words are a loan word, a name and "OK"; the punctuation between them
        // does not count.
        r["options"][0]["newOptionTexts"] = Json(std::vector<std::string>(9, "Pizza, Jim! OK?"));
    });
    int status = -1;
    std::string printed = CheckContent(content.path(), status);
    EXPECT_EQ(status, 0) << printed;
}

TEST_P(ContentCheckTest, ReportsTheBrokenFileAndField) {
    ContentCopy content;
    // The edit must come before the check, which reads the files from the copy. The message is
    // then searched for as part of the output, so further errors caused by the same edit do not
    // matter.
    GetParam().edit(content);
    int status = -1;
    std::string printed = CheckContent(content.path(), status);
    EXPECT_EQ(status, 1) << printed;
    EXPECT_NE(printed.find(GetParam().message), std::string::npos) << printed;
}

// One row for each rule: a name, an edit that breaks the rule and the text the check must print.
// Indexes and levels in the messages count from 0, so "level 19" is day 20. Many edits touch more
// than one field so that the intended rule is the one that reports.
const BrokenContent kBrokenContent[] = {
    {"ATextListOfEightStrings",
     [](const ContentCopy& c) { c.EditRecord("LevelData_Day03", [](Json& r) { r["newQuestionTexts"].erase(8); }); },
     "story/levels/LevelData_Day03.json: newQuestionTexts: holds 8 texts, needs 9"},
    {"ARewardedQuestionWithTwoAnswers",
     [](const ContentCopy& c) { c.EditRecord("LevelData_Day04", [](Json& r) { r["options"].erase(2); }); },
     "story/levels/LevelData_Day04.json: options: a level with isHaveRVOption needs 3 answers, has 2"},
    {"ASpecialOfferWithoutItsNextLevel",
     [](const ContentCopy& c) { c.EditLevel("Level 5", [](Json& l) { l.erase("nextLevel"); }); },
     "templates/Levels/Level 5.json: nextLevel: a level with isSpecialBonusOnEnd needs the bonus level to start"},
    {"ABonusChainThatLoops",
     [](const ContentCopy& c) { c.EditLevel("Bonus 2", [](Json& l) { l["nextLevel"] = "Levels/Bonus 1"; }); },
     "templates/Levels/Level 5.json: nextLevel: the bonus chain never reaches a level that is not a bonus level"},
    {"ABonusLevelWithoutItsTalk",
     [](const ContentCopy& c) { c.EditLevel("Bonus 1", [](Json& l) { l.erase("levelData"); }); },
     "templates/Levels/Bonus 1.json: levelData: not set"},
    {"AMissingStoryRecord",
     [](const ContentCopy& c) { c.EditLevel("Level 7", [](Json& l) { l["levelData"] = "LevelData_Day999"; }); },
     "templates/Levels/Level 7.json: root/components[0] (Level): levelData: no story record \"LevelData_Day999\""},
    {"AMissingTemplate",
     [](const ContentCopy& c) { c.EditLevelList([](Json& levels) { levels[20] = "Levels/Level 999"; }); },
     "resources/Levels/WorkLevels.json: levels[20]: no template \"Levels/Level 999\""},
    {"AnEmptySlot", [](const ContentCopy& c) { c.EditLevelList([](Json& levels) { levels[30] = ""; }); },
     "resources/Levels/WorkLevels.json: levels[30]: empty slot that the story reaches"},
    {"ANoWinDay",
     [](const ContentCopy& c) {
         // Every answer gets -150. As 150 is the highest value a stat can have, no starting point
         // survives the day, whichever answer is taken.
         c.EditRecord("LevelData_Day02", [](Json& r) {
             for (Json& option : r["options"]) option["optionChangeBabyHealthValueAggressive"] = -150;
         });
     },
     "Levels/Level 2: day 2: no answer keeps every stat above 0 from "},
    {"AnItemNoPlayerCanAfford",
     [](const ContentCopy& c) {
         // The stream on the next line does not create folders, so the folder has to exist first
         // or the item would be missing without an error.
         std::filesystem::create_directories(c.path() / "wardrobe" / "items");
         std::ofstream(c.path() / "wardrobe" / "items" / "GoldGown.json") << R"({"asset": "GoldGown", "price": 100000000})";
     },
     "wardrobe item GoldGown: its price 100000000 is more than any simulated player has before the end of the story"},
    // Hostile or careless files that once aborted the game or the check.
    {"ATemplateChildThatIsNotAnObject",
     [](const ContentCopy& c) { c.EditTemplate("Levels/Level 2", [](Json& t) { t["root"]["children"].push_back(7); }); },
     "Levels/Level 2.json: root/children[6]: expected an object"},
    {"ANameThatIsNotAString",
     [](const ContentCopy& c) {
         c.EditTemplate("Levels/Level 2", [](Json& t) { t["root"]["children"][0]["name"] = Json::array(); });
     },
     "Levels/Level 2.json: root/children[0]: name: expected a string"},
    {"ASceneRootThatIsNotAnObject",
     [](const ContentCopy& c) { EditJson(c.path() / "scenes" / "Main1.json", [](Json& s) { s["roots"].push_back("x"); }); },
     "scenes/Main1.json: roots["},
    {"AMissingGameScene", [](const ContentCopy& c) { fs::remove(c.path() / "scenes" / "Main1.json"); },
     "scenes/Main1.json: missing; the game cannot start without it"},
    {"ChildrenNestedTooDeep",
     [](const ContentCopy& c) {
         // The nesting is put together as text, because writing out a Json value this deep would
         // itself recurse once per level. The 100000 openings and the same number of closings
         // around one {} make valid JSON, so it is the depth limit of 64 that must refuse it.
         std::string deep;
         for (int i = 0; i < 100000; ++i) deep += "{\"children\":[";
         deep += "{}";
         for (int i = 0; i < 100000; ++i) deep += "]}";
         c.Write("templates/Sets/Deep.json", "{\"name\": \"Deep\", \"root\": " + deep + "}");
         // The double braces make an object with one key; single braces would make an array of two
         // strings. The level has to refer to the deep template so that the check meets it while
         // expanding the level.
         c.EditTemplate("Levels/Level 2", [](Json& t) { t["root"]["children"].push_back({{"template", "Sets/Deep"}}); });
     },
     "nested deeper than 64 levels"},
    {"TemplatesThatExpandWithoutBound",
     [](const ContentCopy& c) {
         // Nine small files, each holding the next ten times: 10^8 objects.
         for (int i = 0; i < 9; ++i) {
             Json children = Json::array();
             // Files 0 to 7 each hold ten references to the next file, and file 8 holds none,
             // which ends the chain. Ten to the power of eight objects would come out of it, so
             // the check has to stop at its limit of 20000 during the expansion and not count
             // afterwards.
             for (int j = 0; i < 8 && j < 10; ++j) children.push_back({{"template", "Sets/Wide" + std::to_string(i + 1)}});
             Json wide = {{"name", "Wide"}, {"root", {{"children", children}}}};
             c.Write("templates/Sets/Wide" + std::to_string(i) + ".json", wide.dump());
         }
         c.EditTemplate("Levels/Level 2", [](Json& t) { t["root"]["children"].push_back({{"template", "Sets/Wide0"}}); });
     },
     "expands to more than 20000 objects"},
    {"AStatChangePastTheEdgeOfInt",
     [](const ContentCopy& c) {
         // 2147483648 is one more than the largest 32-bit int. It must be refused on reading, not
         // wrapped to a negative change.
         c.EditRecord("LevelData_Day03", [](Json& r) { r["options"][0]["optionChangeMotherMoodValue"] = 2147483648LL; });
     },
     "LevelData_Day03.json: options[0]: optionChangeMotherMoodValue: integer out of range"},
    {"AStoryListThatIsNotAnObject", [](const ContentCopy& c) { c.Write("story/levels.json", "[1, 2]"); },
     "story/levels.json: not a JSON object"},
    {"AFontListWithAFaceOfTheWrongType",
     [](const ContentCopy& c) { EditJson(c.path() / "fonts.json", [](Json& f) { f["ja"]["face"] = "zero"; }); },
     "fonts.json: ja.face: expected a face number from 0 to 63"},
    {"AnAdSettingOfTheWrongType", [](const ContentCopy& c) { c.Write("settings/ads.json", R"({"failLoads": "yes"})"); },
     "settings/ads.json: failLoads: expected true or false"},
    {"AnAdSettingsFileThatIsNotAnObject", [](const ContentCopy& c) { c.Write("settings/remote_config.json", "7"); },
     "settings/remote_config.json: not a JSON object"},
    // The story's own rules.
    {"TwoDaysAskTheSameQuestion",
     [](const ContentCopy& c) {
         // Both days are set to the same text, so the test does not depend on what they said
         // before. The later day is reported and the message points to the earlier one, whichever
         // was edited first.
         c.EditRecord("LevelData_Day14", [](Json& r) { r["newQuestionTexts"][2] = "Что теперь?"; });
         c.EditRecord("LevelData_Day13", [](Json& r) { r["newQuestionTexts"][2] = "Что теперь?"; });
     },
     "story/levels/LevelData_Day14.json: newQuestionTexts[2]: repeats the text of "
     "story/levels/LevelData_Day13.json newQuestionTexts"},
    {"TwoDaysShareAnAnswer",
     [](const ContentCopy& c) {
         // The two answers sit at different places, options[1] and options[0], so the comparison
         // has to cover all answers and not just those with the same index.
         c.EditRecord("LevelData_Day30", [](Json& r) { r["options"][1]["newOptionTexts"][8] = "좋아"; });
         c.EditRecord("LevelData_Day02", [](Json& r) { r["options"][0]["newOptionTexts"][8] = "좋아"; });
     },
     "story/levels/LevelData_Day30.json: options[1].newOptionTexts[8]: repeats the text of "
     "story/levels/LevelData_Day02.json options[0].newOptionTexts"},
    {"TwoAnswersOfOneDayShareAResult",
     [](const ContentCopy& c) {
         c.EditRecord("LevelData_Day20", [](Json& r) {
             // Here the repeat is inside a single record, so the message names the same file twice
             // and the two options tell the places apart.
             r["options"][1]["newResultTexts"][0] = r["options"][0]["newResultTexts"][0];
         });
     },
     "story/levels/LevelData_Day20.json: options[1].newResultTexts[0]: repeats the text of "
     "story/levels/LevelData_Day20.json options[0].newResultTexts"},
    {"AnEnglishTextLeftInATranslation",
     [](const ContentCopy& c) {
         // Index 0 is the English text. Copied into another language's place, it counts as not
         // translated, unlike the names and loan words accepted above.
         c.EditRecord("LevelData_Day16", [](Json& r) { r["newDialogTexts"][6] = r["newDialogTexts"][0]; });
     },
     "story/levels/LevelData_Day16.json: newDialogTexts[6]: the English text, not translated"},
    {"TheBabysNameBeforeItIsGiven",
     [](const ContentCopy& c) {
         // The baby gets its name after day 126, so a text on day 20 would have no name to put in.
         // The placeholder stands in one language only, which must be enough to report it.
         c.EditRecord("LevelData_Day20", [](Json& r) { r["options"][0]["newResultTexts"][3] = "[Baby name]打嗝了。"; });
     },
     "story/levels/LevelData_Day20.json: options[0].newResultTexts: \"[Baby name]\" at level 19, before the baby is named"},
    {"TheBabysNameInABonusChainOfTheFirstWeeks",
     [](const ContentCopy& c) {
         // A bonus record has no slot of its own. It is judged by the day whose offer leads to it,
         // here level 13, which is day 14.
         c.EditRecord("LevelData_Bonus04", [](Json& r) { r["newQuestionTexts"][0] = "Shana hugs [Baby name]."; });
     },
     "story/levels/LevelData_Bonus04.json: newQuestionTexts: \"[Baby name]\" at level 13, before the baby is named"},
    {"TheBabysNameInABubble",
     [](const ContentCopy& c) {
         // Bubbles do not have the placeholder replaced, so the player would see the brackets.
         // This rule has its own message, apart from the one about days before the naming.
         c.EditRecord("LevelData_Day17", [](Json& r) { r["newThoughtTexts"][0] = "Hello, [Baby name]."; });
     },
     "story/levels/LevelData_Day17.json: newThoughtTexts[0]: \"[Baby name]\" in a bubble is shown as written"},
    {"AnOfferOnTheThirdDayOfAWeek",
     [](const ContentCopy& c) {
         // "Level 15" is slot 14, and 14 leaves 2 when divided by 3: the third day of its week.
         // The bonus level is set as well, or the missing nextLevel would be an error of its own.
         c.EditLevel("Level 15", [](Json& l) {
             l["isSpecialBonusOnEnd"] = true;
             l["nextLevel"] = "Levels/Bonus 1";
         });
     },
     "templates/Levels/Level 15.json: isSpecialBonusOnEnd: level 14 is the third day of its week"},
    {"AnOfferWithoutItsEventDescription",
     [](const ContentCopy& c) { c.EditRecord("LevelData_Day14", [](Json& r) { r["specialEventDescription"] = ""; }); },
     "story/levels/LevelData_Day14.json: specialEventDescription: an offering day needs it"},
    {"ADayThatNoAnswerSurvives",
     [](const ContentCopy& c) {
         // From a week start of 100, the first answer takes baby health to 0 and the second takes
         // morality below 0. Each answer fails on another stat, so the check has to look at all
         // stats for an answer. A stat of exactly 0 already counts as lost.
         c.EditRecord("LevelData_Day13", [](Json& r) {
             r["options"][0]["optionChangeBabyHealthValueAggressive"] = -100;
             r["options"][1]["optionChangeMoralityValueAggressive"] = -120;
         });
     },
     "story/levels/LevelData_Day13.json: options: no answer keeps every stat above 0 from a week start (column 1)"},
    // Whoever speaks is in the day's scene: a result's speaker may come in for it.
    {"AResultSpeakerWhoIsNotInTheScene",
     [](const ContentCopy& c) { c.EditTemplate("Levels/Level 1", [](Json& t) { EraseChild(t, "Henry"); }); },
     "templates/Levels/Level 1.json: LevelData_Day01 options[0].newResultPersonNameTexts: \"Henry\" speaks the "
     "result but is neither in the scene nor comes in for it"},
    {"ADoctorOnThePhoneWhoIsNotInTheScene",
     [](const ContentCopy& c) { c.EditTemplate("Levels/Level 114", [](Json& t) { EraseChild(t, "DrRose"); }); },
     "templates/Levels/Level 114.json: LevelData_Day114 options[0].newResultPersonNameTexts: \"DrRose\" speaks the "
     "result but is neither in the scene nor comes in for it"},
    {"AQuestionFromSomeoneWhoComesInOnlyForTheResult",
     [](const ContentCopy& c) {
         // Henry is part of this level, but hidden until a result brings him in, so he cannot ask
         // the question. All nine languages get the name, as a text list must hold nine entries.
         c.EditRecord("LevelData_Day01", [](Json& r) { r["newQuestionPersonNameTexts"] = Json(std::vector<std::string>(9, "Henry")); });
     },
     "templates/Levels/Level 1.json: LevelData_Day01 newQuestionPersonNameTexts: \"Henry\" speaks in the talk but "
     "comes in only for a result"},
    {"ADialogSpeakerWhoIsNotInTheScene",
     [](const ContentCopy& c) { c.EditTemplate("Levels/Level 2", [](Json& t) { EraseChild(t, "Henry"); }); },
     "templates/Levels/Level 2.json: LevelData_Day02 newDialogPersonNameTexts: \"Henry\" speaks but is not in the scene"},
    {"AHiddenFigureWhoSpeaksNoResult",
     [](const ContentCopy& c) {
         // The reverse case: with no speaker left for the result, nothing brings the hidden figure
         // in, and he would wait in the scene for nothing.
         c.EditRecord("LevelData_Day01", [](Json& r) { r["options"][0]["newResultPersonNameTexts"] = Json::array(); });
     },
     "templates/Levels/Level 1.json: \"Henry\" waits hidden but speaks no result"},
};

// Uses the row's name as the test name, so a failing rule can be read from the test list and run
// alone with a filter.
INSTANTIATE_TEST_SUITE_P(Fixtures, ContentCheckTest, ::testing::ValuesIn(kBrokenContent),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace

// The balance tools as the command line reaches them: their options, and a run
// of each over the shipped story through the app.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "game/GameApp.h"
#include "game/balance/BalanceFixture.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/engine/LaunchOptions.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

namespace {
std::optional<LaunchOptions> Parse(std::vector<std::string> words, std::string& error) {
    // LaunchOptions::Parse takes the whole command line, so the program's name goes first.
    words.insert(words.begin(), "tendrell");
    return LaunchOptions::Parse(words, error);
}

TEST(BalanceOptions, AreReadAndBadValuesRefused) {
    std::string error;
    auto options = Parse({"--simulate", "250", "--strategy", "worst", "--video-chance", "0.25", "--json", "r.json",
                          "--story-map", "m.html"},
                         error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->simulateGames, 250);
    EXPECT_EQ(options->strategy, "worst");
    EXPECT_EQ(options->videoChance, 0.25);
    EXPECT_EQ(options->jsonReport, std::filesystem::path("r.json"));
    EXPECT_EQ(options->storyMap, std::filesystem::path("m.html"));
    // The words to parse and the part of the message that must come back. A refused value is
    // quoted in it; the last case has no value to quote.
    struct Case {
        std::vector<std::string> words;
        const char* message;
    } bad[] = {
        {{"--simulate", "0"}, "--simulate: \"0\" is not a number of games"},
        {{"--simulate", "2.5"}, "--simulate: \"2.5\" is not a number of games"},
        {{"--simulate", "many"}, "--simulate: \"many\" is not a number of games"},
        {{"--video-chance", "1.5"}, "--video-chance: \"1.5\" is not a chance from 0 to 1"},
        {{"--video-chance", "nan"}, "--video-chance: \"nan\" is not a chance from 0 to 1"},
        {{"--json"}, "--json needs a value"},
    };
    for (const Case& c : bad) {
        // Parse gets the same string each time, so an old message must not be left to satisfy the
        // next search.
        error.clear();
        EXPECT_FALSE(Parse(c.words, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Runs a balance tool over the shipped content, with a scratch folder as the data directory. A
// test fills in options first and then calls Run, which builds a new app from them, so a change
// made after Run has no effect on that run.
class BalanceToolRun : public ::testing::Test {
protected:
    BalanceToolRun() {
        options.contentDirectory = TestEngine::AssetsDirectory();
        options.dataDirectory = dir.path();
    }
    // Runs the tool as `tendrell` does; out and err get what it printed.
    int Run() {
        // Declared before the app that uses them, so they are destroyed after it.
        DesktopBackends backends;
        GameApp app(options, backends);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        // The streams are captured around this call only; what the app prints while being built
        // does not reach out or err.
        int status = app.RunBalanceTool();
        out = ::testing::internal::GetCapturedStdout();
        err = ::testing::internal::GetCapturedStderr();
        return status;
    }
    ScratchDir dir;
    LaunchOptions options;
    std::string out, err;
};

TEST_F(BalanceToolRun, SimulatePrintsTheReportAndWritesItsJson) {
    options.simulateGames = 40;
    options.jsonReport = dir.path() / "report.json";
    ASSERT_EQ(Run(), 0) << err;
    for (const char* part : {"40 games, strategy mixed", "The ten worst days:", "Restarts:", "Money at the end of the day",
                             "day 197:", "No-win days"})
        EXPECT_NE(out.find(part), std::string::npos) << part << "\n" << out;
    std::ifstream file(*options.jsonReport);
    // With exceptions off a broken file gives a discarded value, which the next line turns into a
    // plain test failure.
    auto json = nlohmann::json::parse(file, nullptr, false);
    ASSERT_FALSE(json.is_discarded());
    EXPECT_EQ(json["games"], 40);
    EXPECT_EQ(json["days"].size(), 197u);
    EXPECT_EQ(json["finished"], 40);
}

TEST_F(BalanceToolRun, AnUnknownStrategyIsRefused) {
    options.simulateGames = 1;
    options.strategy = "lucky";
    // Status 2 is for a value the tool refuses; a failure to write the result gives 1.
    EXPECT_EQ(Run(), 2);
    EXPECT_NE(err.find("\"lucky\" is not random, cautious, greedy, worst or mixed"), std::string::npos);
}

TEST_F(BalanceToolRun, TheStoryMapOfTheShippedStoryHasEveryDayInItsLanguage) {
    options.simulateGames = 20;
    options.storyMap = dir.path() / "map.html";
    options.language = "de";
    ASSERT_EQ(Run(), 0) << err;
    std::ifstream file(*options.storyMap);
    std::stringstream html;
    html << file.rdbuf();
    EXPECT_NE(html.str().find("<html lang=\"de\">"), std::string::npos);
    EXPECT_NE(html.str().find("id=\"day-197\""), std::string::npos);
    // The page is German down to its story texts, but the bonus level's name stays in English.
    EXPECT_NE(html.str().find("Der Test ist positiv!"), std::string::npos);
    EXPECT_NE(html.str().find("Kick Shana out of your house"), std::string::npos);
    int status = -1;
    // The checks above read the written file and hold without a browser; from here on the page
    // must also come through a real parser.
    auto dom = balance_fixture::BrowserDom(*options.storyMap, dir.path() / "profile", status);
    if (!dom) GTEST_SKIP() << "chromium is not installed";
    EXPECT_EQ(status, 0);
    for (int day = 1; day <= 197; ++day)
        EXPECT_NE(dom->find("id=\"day-" + std::to_string(day) + "\""), std::string::npos) << "day " << day;
}

TEST_F(BalanceToolRun, AnUnwritableMapIsReported) {
    options.simulateGames = 1;
    // The folder in between is not created, so the file cannot be opened.
    options.storyMap = dir.path() / "missing" / "map.html";
    EXPECT_EQ(Run(), 1);
    EXPECT_NE(err.find("cannot write"), std::string::npos);
}
}  // namespace

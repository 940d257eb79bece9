/*
 * Drives the whole game through a BundleFixture to the chapter-2 download and checks the loader's
 * steps, the stored file, the log and the scene that ends up open. Every test sets how the
 * loopback host answers, calls OpenLoader to reach the loader, and then polls State while frames
 * are stepped. The host's mode is read once per request, so it has to be chosen before the request
 * it is meant for.
 */
#include <gtest/gtest.h>

#include "content/BundleFiles.h"
#include "content/BundleFixture.h"
#include "platform/desktop/DesktopDeviceInfo.h"

namespace {
using Json = nlohmann::json;

// The end of the story, where the chapter-2 button is.
class Chapter2Test : public ::testing::Test {
protected:
    BundleFixture game;

    // Each call builds a new GameApp on the same save folder. A test that calls it twice runs Stop
    // in between, so the old game is gone before Start makes the next.
    void OpenLoader() {
        game.Start();
        ASSERT_TRUE(game.UntilPlaying());
        game.Run("dev day 196");
        game.runner->Wait(8);
        game.Run("tap Option1Button");
        game.Run("tap NextLevelButton");
        game.Run("expect flag OfferRestartGamePanel IsShow true");
        game.Run("tap Chapter2Button");
        // Waits for anything but Closed rather than for a named step, because a stored chapter
        // needs no download and a refused request can fail quickly.
        ASSERT_TRUE(game.Until([&] { return game.State()["chapter2Loader"] != "Closed"; }));
    }
    bool UntilLoader(const std::string& step) {
        return game.Until([&] { return game.State()["chapter2Loader"] == step; });
    }
    // Takes one State per poll, so both conditions are judged on the same frame.
    bool UntilChapterOpen() {
        return game.Until([&] {
            Json state = game.State();
            return state["chapter2SceneOpen"] == true && state["loadedScenes"] == Json::array({"Chapter2"});
        });
    }
    // ReadFile gives an empty string when the file cannot be opened, so a missing chapter fails
    // the comparison with the served bytes.
    std::string Stored() { return BundleFixture::ReadFile(BundleFiles::ChapterPath()); }
};

TEST_F(Chapter2Test, TheBarFollowsTheDownloadAndTheChapterOpensInPlaceOfTheGame) {
    game.serve = BundleFixture::Serve::HoldHalfway;
    OpenLoader();
    ASSERT_TRUE(game.Until([&] { return game.State()["chapter2Fill"].get<float>() > 0.0f; }));
    Json state = game.State();
    EXPECT_EQ(state["chapter2Loader"], "Download");
    EXPECT_EQ(state["chapter2Caption"], "Download Chapter 2");
    // Uses the same integer division as the host's body provider. A fraction of 0.5 is expected to
    // show as 0.5 / 0.9, about 0.56.
    float half = static_cast<float>(game.files["chapter2"].size() / 2) / static_cast<float>(game.files["chapter2"].size());
    EXPECT_NEAR(state["chapter2Fill"].get<float>(), half / 0.9f, 0.01f);
    EXPECT_EQ(state["chapter2Stored"], false);

    game.server.Release();
    ASSERT_TRUE(UntilChapterOpen());
    state = game.State();
    EXPECT_EQ(state["activeScene"], "Chapter2");
    EXPECT_EQ(state["loadedScenes"], Json::array({"Chapter2"}));
    EXPECT_EQ(state["loadedBundles"], Json::array());
    EXPECT_EQ(Stored(), game.files["chapter2"]);
    for (const char* line : {"File not exist at ", "Success", "Saved Data to: ", "Loaded bundle chapter2 from "})
        EXPECT_TRUE(game.Logged(line)) << line;
}

TEST_F(Chapter2Test, AFailedDownloadShowsTheRetryPanelAndRetryOpensTheChapter) {
    game.serve = BundleFixture::Serve::Error;
    OpenLoader();
    ASSERT_TRUE(UntilLoader("Failed"));
    game.Run("expect flag ConnectionPanel IsShow true");
    EXPECT_TRUE(game.Logged("Error while Downloading Data: HTTP 503"));
    EXPECT_EQ(game.State()["chapter2Stored"], false);

    // The mode must change before the tap, since the retry is a new request and would otherwise
    // get 503 again.
    game.serve = BundleFixture::Serve::Ok;
    game.runner->Wait(1);
    game.Run("tap RetryButton");
    game.Run("expect flag ConnectionPanel IsShow false");
    ASSERT_TRUE(UntilChapterOpen());
    EXPECT_EQ(Stored(), game.files["chapter2"]);
}

// A download that completes while the device reports no network is treated
// as failed and not saved.
TEST_F(Chapter2Test, ADownloadThatEndsWithoutNetworkIsNotSaved) {
    game.serve = BundleFixture::Serve::HoldHalfway;
    OpenLoader();
    ASSERT_TRUE(UntilLoader("Download"));
    // The network goes away while the host still holds the second half. Only then is the body
    // released, so the transfer can finish with the device already offline.
    dynamic_cast<DesktopDeviceInfo&>(game.app->engine().device()).SetNetworkReachable(false);
    game.server.Release();
    ASSERT_TRUE(UntilLoader("Failed"));
    EXPECT_TRUE(game.Logged("Error while Downloading Data: the device reports no network"));
    EXPECT_EQ(game.State()["chapter2Stored"], false);
    game.Run("expect flag ConnectionPanel IsShow true");
}

// A stored chapter opens without a request; a damaged one is fetched again.
TEST_F(Chapter2Test, AStoredChapterOpensAtOnceAndADamagedOneIsFetchedAgain) {
    OpenLoader();
    ASSERT_TRUE(UntilChapterOpen());
    game.Stop();

    // The counter rises for every bundle request, not just chapter 2, so zero also rules out level
    // bundles being fetched.
    game.requests = 0;
    OpenLoader();
    ASSERT_TRUE(UntilChapterOpen());
    EXPECT_EQ(game.requests.load(), 0);
    game.Stop();

    std::string damaged = game.files["chapter2"];
    damaged.resize(damaged.size() / 2);
    // Write takes a path relative to the scratch folder, hence the conversion.
    game.dir.Write(std::filesystem::relative(game.data() / "AssetData" / "chapter2", game.dir.path()), damaged);
    OpenLoader();
    ASSERT_TRUE(UntilChapterOpen());
    EXPECT_TRUE(game.Logged("The stored chapter 2 is not used"));
    EXPECT_EQ(Stored(), game.files["chapter2"]);
}

// The chapter plays as a talk: every line, in the player's language, with the
// baby's name; its closing panel takes the player back home.
TEST_F(Chapter2Test, TheChapterIsPlayedToItsEndAndLeadsBackHome) {
    OpenLoader();
    ASSERT_TRUE(UntilChapterOpen());
    game.Run("expect text SpeakerText Anna");
    game.Run("expect flag EndPanel IsShow false");
    for (int line = 1; line < 7; ++line) {
        game.Run("tap NextButton");
        game.Run("expect state chapter2Line " + std::to_string(line));
    }
    game.Run("expect text LineText A new chapter, then. The three of us.");
    game.Run("tap NextButton");
    game.runner->Wait(1);
    game.Run("expect flag EndPanel IsShow true");
    game.Run("expect text TitleText TO BE CONTINUED");
    game.Run("tap HomeButton");
    ASSERT_TRUE(game.Until([&] { return game.State()["loadedScenes"] == Json::array({"Main1"}); }));
    EXPECT_EQ(game.State()["activeScene"], "Main1");
    // Still the day set in OpenLoader: playing the chapter does not move the saved level.
    EXPECT_EQ(game.State()["currentLevel"], 196);
}
}  // namespace

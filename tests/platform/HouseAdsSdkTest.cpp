/*
 * Steps a rewarded-ad SDK through frames of a test engine and checks which events it raises, in
 * what order, and what its overlay shows. The fixture gives the SDK to the engine and turns its
 * callbacks into strings in one shared list, which the tests compare. A typical test calls Make,
 * then Ready for a loaded video, then ShowRewardedAd, and lets frames pass. In Auto mode those
 * frames carry the video along; in Manual mode it stays put until a step such as CompleteLoad or
 * Close is called. Reading the settings is checked separately, without an SDK instance.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/sdk/HouseAdsSdk.h"
#include "platform/widgets/Image.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/UiRect.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

namespace {
constexpr const char* kUnit = "house-rewarded";
// Frame rate behind Seconds; one frame is 1/60 of a second.
constexpr int kFps = 60;

class HouseAdsSdkTest : public ::testing::Test {
protected:
    // Ownership moves to the engine, so the reference is taken first: `owned` is empty after the
    // move. The returned reference is good for as long as the engine keeps the SDK.
    HouseAdsSdk& Make(HouseAdsSdk::Options options = {}) {
        auto owned = std::make_unique<HouseAdsSdk>(*test.engine, options);
        HouseAdsSdk& sdk = *owned;
        test.engine->Provide<AdMediationSdk>(std::move(owned));
        // Entries carry just what the tests compare: the unit for a load, the code for a failure,
        // a bare word for the rest. The label and amount passed with a reward are dropped.
        sdk.rewardedAdLoaded.AddListener([this](const std::string& unit) { events.push_back("loaded " + unit); });
        sdk.rewardedAdLoadFailed.AddListener(
            [this](const std::string&, int code) { events.push_back("load-failed " + std::to_string(code)); });
        sdk.rewardedAdFailedToDisplay.AddListener(
            [this](const std::string&, int code) { events.push_back("display-failed " + std::to_string(code)); });
        sdk.rewardedAdDisplayed.AddListener([this](const std::string&) { events.push_back("displayed"); });
        sdk.rewardedAdReceivedReward.AddListener(
            [this](const std::string&, const std::string&, int) { events.push_back("reward"); });
        sdk.rewardedAdDismissed.AddListener([this](const std::string&) { events.push_back("closed"); });
        return sdk;
    }
    // Loads a video the quick way: Auto waits its second, Manual is told.
    void Ready(HouseAdsSdk& sdk) {
        // Also works while an earlier load is still pending, as ManualModeWaitsForEveryStep does.
        // A failed ASSERT here leaves only this helper, and the calling test runs on.
        sdk.LoadRewardedAd(kUnit);
        std::string error;
        if (sdk.mode() == HouseAdsSdk::Mode::Manual)
            ASSERT_TRUE(sdk.CompleteLoad(error)) << error;
        else
            Seconds(1.0);
        ASSERT_TRUE(sdk.IsRewardedAdReady(kUnit));
        // Drops the "loaded" entry, so that a test's expected list starts with what happens after
        // the load.
        events.clear();
    }
    // Adding 0.5 rounds to the nearest whole frame, so a product a hair below its whole number
    // loses none: 0.95 s gives 57 frames, 1.05 s gives 63.
    void Seconds(double seconds) { test.Frames(static_cast<int>(seconds * kFps + 0.5), 1.0 / kFps); }
    // Null while no overlay is up, which tests use to prove that it is gone.
    SceneObject* Overlay() const { return test.engine->FindObject("HouseAdOverlay"); }
    // Dereferences the overlay unchecked, so call it only while a video is showing.
    std::string Countdown() const { return Overlay()->Find("HouseAdCountdown")->GetComponent<TextLabel>()->text; }

    TestEngine test;
    std::vector<std::string> events;
};

TEST_F(HouseAdsSdkTest, ALoadTakesASecondOfUnscaledTimeEvenWithTheGameClockStopped) {
    HouseAdsSdk& sdk = Make();
    // A stopped game clock would hold the load forever if the SDK counted game time.
    test.engine->clock().clockSpeed = 0.0f;
    sdk.LoadRewardedAd(kUnit);
    // 57 frames, three short of the full second.
    Seconds(0.95);
    EXPECT_TRUE(sdk.isLoading());
    EXPECT_FALSE(sdk.IsRewardedAdReady(kUnit));
    EXPECT_TRUE(events.empty());
    // Six more frames make 63, or 1.05 s, which is past the second with a margin for rounding.
    Seconds(0.1);
    EXPECT_EQ(events, std::vector<std::string>{"loaded house-rewarded"});
    EXPECT_TRUE(sdk.IsRewardedAdReady(kUnit));
    // Readiness belongs to the unit that was loaded, not to the SDK as a whole.
    EXPECT_FALSE(sdk.IsRewardedAdReady("another-unit"));
}

TEST_F(HouseAdsSdkTest, ForcedFailuresFailEveryLoadAfterItsSecond) {
    HouseAdsSdk::Options options;
    options.failLoads = true;
    HouseAdsSdk& sdk = Make(options);
    // The second round shows that a failed load leaves the SDK free to start another, and that the
    // forced failure is not used up by the first.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sdk.LoadRewardedAd(kUnit);
        Seconds(1.05);
        EXPECT_FALSE(sdk.isLoading());
        EXPECT_FALSE(sdk.IsRewardedAdReady(kUnit));
    }
    EXPECT_EQ(events, (std::vector<std::string>{"load-failed 204", "load-failed 204"}));
}

TEST_F(HouseAdsSdkTest, AShownVideoIsAFullScreenOverlayAboveEverythingInThePersistentScene) {
    HouseAdsSdk& sdk = Make();
    Ready(sdk);
    sdk.ShowRewardedAd(kUnit);
    EXPECT_TRUE(events.empty()) << "events arrive between frames, not inside the call";
    SceneObject* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->scene()->name(), "DontDestroyOnLoad");
    ASSERT_NE(overlay->GetComponent<Canvas>(), nullptr);
    EXPECT_GE(overlay->GetComponent<Canvas>()->sortOrder, 10000);
    // The backdrop has to span the whole canvas, or the game would show at its edges.
    Rect backdrop = overlay->Find("Backdrop")->GetComponent<UiRect>()->CanvasRect();
    EXPECT_EQ(backdrop.width, UiRect::kCanvasWidth);
    EXPECT_EQ(backdrop.height, UiRect::kCanvasHeight);
    EXPECT_LT(overlay->Find("Backdrop")->GetComponent<Image>()->color.r, 0.2f);
    SceneObject* close = overlay->Find("HouseAdCloseButton");
    ASSERT_NE(close, nullptr);
    // The close button is usable from the first moment, before any countdown has run.
    EXPECT_TRUE(close->activeInHierarchy());
    EXPECT_TRUE(close->GetComponent<Button>()->CanBeClicked());
    EXPECT_EQ(Countdown(), "Reward in 5");
    EXPECT_TRUE(sdk.isShowing());
    // Showing uses the loaded video up; another show needs another load.
    EXPECT_FALSE(sdk.IsRewardedAdReady(kUnit));
    // One frame delivers the event that the show call left pending.
    test.Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"displayed"});
}

TEST_F(HouseAdsSdkTest, TheClipMovesAndTheCountdownRunsOnUnscaledTime) {
    HouseAdsSdk& sdk = Make();
    Ready(sdk);
    test.engine->clock().clockSpeed = 0.0f;  // as the game sets it for the video
    // Taken before the show and compared exactly at the end: with a speed of zero nothing is added
    // to it, so no tolerance is needed.
    double gameTime = test.engine->clock().time();
    sdk.ShowRewardedAd(kUnit);
    auto* sun = Overlay()->Find("Clip/Sun")->GetComponent<UiRect>();
    glm::vec2 before = sun->offsetMin;
    // Fifteen frames are enough to see the clip move.
    Seconds(0.25);
    EXPECT_NE(sun->offsetMin, before);
    // Brings the total to 2.1 s. The countdown rounds the remaining 2.9 s up, hence 3.
    Seconds(1.85);
    EXPECT_EQ(Countdown(), "Reward in 3");
    EXPECT_EQ(test.engine->clock().time(), gameTime) << "the game clock stood still";
}

TEST_F(HouseAdsSdkTest, TheCountdownEndsWithTheRewardAndThenTheClose) {
    HouseAdsSdk& sdk = Make();
    Ready(sdk);
    sdk.ShowRewardedAd(kUnit);
    // 294 frames leave 0.1 s, still shown as 1, and neither reward nor close has come yet.
    Seconds(4.9);
    EXPECT_EQ(events, std::vector<std::string>{"displayed"});
    EXPECT_EQ(Countdown(), "Reward in 1");
    // Nine more frames reach 5.05 s, past the end. The reward must come before the close, so that
    // a listener for the close already knows the outcome.
    Seconds(0.15);
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "reward", "closed"}));
    EXPECT_FALSE(sdk.isShowing());
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(HouseAdsSdkTest, TheCloseButtonDismissesEarlyAndNoRewardFollows) {
    HouseAdsSdk& sdk = Make();
    Ready(sdk);
    sdk.ShowRewardedAd(kUnit);
    Seconds(2.0);
    // The list is compared with no frame in between, so the close event has to arrive within the
    // click itself.
    Overlay()->Find("HouseAdCloseButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "closed"}));
    // Runs to 8 s in total, well past the fifth second at which an unclosed video would have paid.
    Seconds(6.0);
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(Overlay(), nullptr);
    std::string error;
    // An early close in Auto mode forfeits the reward, so it cannot be granted by hand later.
    // Compare ManualModeWaitsForEveryStep, where a reward after the close is accepted.
    EXPECT_FALSE(sdk.GrantReward(error));
}

TEST_F(HouseAdsSdkTest, ShowingWithoutALoadedVideoFailsToDisplayOnTheNextFrame) {
    HouseAdsSdk& sdk = Make();
    // No load came before. The failure is still reported by event on the next frame, like a
    // successful display, so callers have one path to listen on.
    sdk.ShowRewardedAd(kUnit);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Overlay(), nullptr);
    test.Frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"display-failed -1"});
}

TEST_F(HouseAdsSdkTest, ManualModeWaitsForEveryStep) {
    HouseAdsSdk::Options options;
    options.mode = HouseAdsSdk::Mode::Manual;
    HouseAdsSdk& sdk = Make(options);
    sdk.LoadRewardedAd(kUnit);
    // Ten times the wait that completes a load in Auto mode.
    Seconds(10);
    EXPECT_TRUE(sdk.isLoading());
    EXPECT_TRUE(events.empty());
    // Asks for the same unit again while the first load is pending, then completes it by hand.
    Ready(sdk);
    sdk.ShowRewardedAd(kUnit);
    // Twice the length of the video, yet the countdown has not left its starting number.
    Seconds(10);
    EXPECT_TRUE(sdk.isShowing());
    EXPECT_EQ(Countdown(), "Reward in 5");
    std::string error;
    ASSERT_TRUE(sdk.Close(error)) << error;
    ASSERT_TRUE(sdk.GrantReward(error)) << error;  // the network may report the reward after the close
    // One show pays at most once; the second grant is refused and adds no event.
    EXPECT_FALSE(sdk.GrantReward(error));
    EXPECT_EQ(events, (std::vector<std::string>{"displayed", "closed", "reward"}));

    sdk.SetMode(HouseAdsSdk::Mode::Auto);  // from now on it runs by itself
    sdk.LoadRewardedAd(kUnit);
    Seconds(1.05);
    EXPECT_TRUE(sdk.IsRewardedAdReady(kUnit));
}

TEST_F(HouseAdsSdkTest, TheOverlayAsksForItsWordsEachTimeItOpens) {
    HouseAdsSdk::Options options;
    options.mode = HouseAdsSdk::Mode::Manual;
    HouseAdsSdk& sdk = Make(options);
    std::string caption = "Regarde jusqu'au bout", countdown = "Récompense dans @";
    // The lambda captures by reference, so the assignments in the loop below change what the
    // overlay gets at its next opening, without setting the texts again.
    sdk.SetOverlayTexts([&] { return HouseAdsSdk::OverlayTexts{caption, countdown}; });
    std::string error;
    struct Case {
        std::string caption, countdown, shown;
    } cases[] = {
        {"Regarde jusqu'au bout", "Récompense dans @", "Récompense dans 5"},
        {"最後まで見て", "報酬まであと@秒", "報酬まであと5秒"},
        {"No number sign", "Reward in", "Reward in 5"},  // a text without "@" keeps the seconds at its end
    };
    // The seconds replace the "@" wherever it stands, as in "報酬まであと5秒".
    for (const Case& c : cases) {
        caption = c.caption;
        countdown = c.countdown;
        Ready(sdk);
        sdk.ShowRewardedAd(kUnit);
        EXPECT_EQ(Overlay()->Find("Caption")->GetComponent<TextLabel>()->text, c.caption);
        EXPECT_EQ(Countdown(), c.shown);
        ASSERT_TRUE(sdk.Close(error)) << error;
        // Lets frames pass after the close, so that the next round looks at its own overlay.
        test.Frames(2);
    }
}

TEST_F(HouseAdsSdkTest, AManualStepOutOfTurnFailsWithItsReason) {
    HouseAdsSdk::Options options;
    options.mode = HouseAdsSdk::Mode::Manual;
    HouseAdsSdk& sdk = Make(options);
    struct Step {
        const char* name;
        // A pointer to member lets one loop run the five steps, which share this signature.
        bool (HouseAdsSdk::*run)(std::string&);
        const char* reason;
    };
    const Step steps[] = {
        {"loaded", &HouseAdsSdk::CompleteLoad, "no rewarded video is loading"},
        {"load-fail", &HouseAdsSdk::FailLoad, "no rewarded video is loading"},
        {"display-fail", &HouseAdsSdk::FailDisplay, "no rewarded video is showing"},
        {"close", &HouseAdsSdk::Close, "no rewarded video is showing"},
        {"reward", &HouseAdsSdk::GrantReward, "no shown rewarded video is waiting for its reward"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        std::string error;
        // The inner parentheses are needed, since a call binds tighter than `.*`.
        EXPECT_FALSE((sdk.*step.run)(error));
        EXPECT_EQ(error, step.reason);
    }
    // A refused step changes nothing and raises nothing, which is also why one SDK can serve the
    // whole table.
    EXPECT_TRUE(events.empty());
}

TEST_F(HouseAdsSdkTest, ADisplayFailureTakesTheOverlayDownWithoutAReward) {
    HouseAdsSdk::Options options;
    options.mode = HouseAdsSdk::Mode::Manual;
    HouseAdsSdk& sdk = Make(options);
    Ready(sdk);
    sdk.ShowRewardedAd(kUnit);
    std::string error;
    // Called before any frame has passed since the show, so the pending "displayed" is never
    // delivered and the failure is the only entry.
    ASSERT_TRUE(sdk.FailDisplay(error)) << error;
    // Unlike a close in Manual mode, a failed display leaves no reward waiting.
    EXPECT_FALSE(sdk.GrantReward(error));
    test.Frames(1);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"display-failed -3"});
}

TEST_F(HouseAdsSdkTest, SettingsComeFromTheContentFolderAndTheEnvironment) {
    ScratchDir content;
    // An empty folder is no error: the defaults apply.
    HouseAdsSdk::Options none = HouseAdsSdk::ReadSettings(content.path());
    EXPECT_FALSE(none.failLoads);
    EXPECT_EQ(none.remote.source, "");

    content.Write("settings/ads.json", R"({"failLoads": true})");
    content.Write("settings/remote_config.json", R"({"source": "config/ab.json"})");
    HouseAdsSdk::Options set = HouseAdsSdk::ReadSettings(content.path());
    EXPECT_TRUE(set.failLoads);
    // A relative source is taken from the content folder, not from the working directory.
    EXPECT_EQ(set.remote.source, (content.path() / "config/ab.json").string());

    // One unreadable file must not take the other with it: failLoads falls back to its default
    // while the source is still read.
    content.Write("settings/ads.json", "{not json");
    // The capitals check that the scheme is recognised in either case; otherwise the source would
    // be joined to the content folder like a path.
    content.Write("settings/remote_config.json", R"({"source": "HTTPS://example.invalid/ab"})");
    HouseAdsSdk::Options broken = HouseAdsSdk::ReadSettings(content.path());
    EXPECT_FALSE(broken.failLoads);
    EXPECT_TRUE(test.Logged("not a JSON object; the defaults hold"));
    EXPECT_EQ(broken.remote.source, "HTTPS://example.invalid/ab");

    EXPECT_FALSE(broken.remote.allowPlainHttp) << "https by default";
    content.Write("settings/remote_config.json", R"({"source": "http://127.0.0.1:8080/ab", "allowPlainHttp": true})");
    EXPECT_TRUE(HouseAdsSdk::ReadSettings(content.path()).remote.allowPlainHttp);

    // ads.json is still broken here, so a true value can come only from the environment.
    setenv("TENDRELL_ADS_FAIL_LOADS", "1", 1);
    EXPECT_TRUE(HouseAdsSdk::ReadSettings(content.path()).failLoads);
    // The environment belongs to the process, so a variable left set would reach later tests.
    unsetenv("TENDRELL_ADS_FAIL_LOADS");
}
}  // namespace

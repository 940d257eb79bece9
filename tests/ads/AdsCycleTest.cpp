/*
 * Drives the ads object through the life of a rewarded video: load, show, reward or early close,
 * failure, and the next load. In manual mode the test triggers each network event itself through
 * Loaded and Step, so their order is exact; the last test leaves the SDK to its own timing. The
 * engine's clockSpeed tells the phases apart, 0 while a video shows and 1 once it has ended. Time
 * passes as simulated frames, 60 to a second.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/MyAdsSDK.h"
#include "platform/widgets/Button.h"
#include "platform/sdk/HouseAdsSdk.h"
#include "platform/sdk/JsonLinesAnalyticsSdk.h"
#include "platform/sdk/JsonLinesFile.h"
#include "services/MyAnalytics.h"
#include "support/ScratchDir.h"
#include "AdsFixture.h"

namespace {
class AdsCycleTest : public ::testing::Test {
protected:
    AdsFixture ads;
    int rewards = 0;
    std::function<void()> Reward() {
        return [this] { ++rewards; };
    }
};

TEST_F(AdsCycleTest, StartUpAsksForAVideoAndTheObjectOutlivesItsScene) {
    EXPECT_EQ(ads.myAds->rewardedAdUnitId, AdsFixture::kUnit);
    EXPECT_EQ(ads.sdk->sdkKey(), "test-key");
    EXPECT_TRUE(ads.sdk->isLoading());
    EXPECT_FALSE(AdsManager::IsRewardAdsReady());
    ads.Loaded();
    EXPECT_TRUE(AdsManager::IsRewardAdsReady());
    EXPECT_EQ(ads.ads->myAdsSDK, ads.myAds);
    EXPECT_FALSE(ads.myAds->isVariablesSet);  // no remote source here
    EXPECT_TRUE(ads.test.Logged("no source is set; the defaults stay"));

    // Unloading the scene the object was created in shows that it no longer shares that scene's
    // lifetime: the instance stays, and so does the video it had loaded.
    ads.test.engine->UnloadSceneAsync("Loading");
    ads.test.Frames(2);
    EXPECT_EQ(ads.test.engine->FindScene("Loading"), nullptr);
    EXPECT_EQ(AdsManager::Instance(), ads.ads);
    EXPECT_FALSE(ads.ads->sceneObject().IsDestroyed());
    EXPECT_TRUE(AdsManager::IsRewardAdsReady());

    ads.myAds->SetGDPR(true);
    EXPECT_TRUE(ads.sdk->hasUserConsent());
    ads.myAds->SetGDPR(false);
    EXPECT_FALSE(ads.sdk->hasUserConsent());
}

// Every way a shown video can end, and what it leaves behind.
struct Ending {
    const char* name;
    // Run in order through AdsFixture::Step, which fails the test when a step returns false.
    std::vector<bool (HouseAdsSdk::*)(std::string&)> steps;  // empty: the player taps close
    bool rewarded;
    const char* logLine;
};

TEST_F(AdsCycleTest, EveryEndingPutsTheClockBackToExactlyOneAndLoadsTheNextVideo) {
    const Ending endings[] = {
        {"reward, then close", {&HouseAdsSdk::GrantReward, &HouseAdsSdk::Close}, true, "Rewarded video closed and finished"},
        {"close, then reward", {&HouseAdsSdk::Close, &HouseAdsSdk::GrantReward}, true, "Rewarded video closed and finished"},
        {"closed early by the player", {}, false, nullptr},
        {"display failure", {&HouseAdsSdk::FailDisplay}, false, "Rewarded video failed to load"},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        ads.test.lines.clear();
        rewards = 0;
        // Each pass completes the load that the ending before it started; the first completes the
        // one from the start-up.
        ads.Loaded();
        ads.test.engine->clock().clockSpeed = 0.5f;  // not what comes back after the video
        AdsManager::ShowRewardAds(Reward());
        EXPECT_EQ(ads.clockSpeed(), 0.0f);
        EXPECT_TRUE(ads.sdk->isShowing());
        // Two seconds of frames without an event show that the clock does not restart by itself.
        ads.Seconds(2);
        EXPECT_EQ(ads.clockSpeed(), 0.0f);
        if (ending.steps.empty())
            ads.test.engine->FindObject("HouseAdOverlay/HouseAdCloseButton")->GetComponent<Button>()->Click();
        for (auto step : ending.steps) ads.Step(step);
        EXPECT_EQ(ads.clockSpeed(), 1.0f);
        EXPECT_EQ(rewards, ending.rewarded ? 1 : 0);
        // A callback left by an unrewarded ending is still stored when the next pass begins, and
        // the request made there replaces it.
        EXPECT_EQ(static_cast<bool>(ads.myAds->callbackOnRewarded), !ending.rewarded)
            << "only the reward clears the stored callback";
        if (ending.logLine) {
            EXPECT_TRUE(ads.test.Logged(ending.logLine));
        }
        EXPECT_TRUE(ads.sdk->isLoading()) << "the next video loads at once";
        ads.Seconds(1);
        EXPECT_EQ(rewards, ending.rewarded ? 1 : 0) << "a callback runs at most once";
    }
}

TEST_F(AdsCycleTest, OnlyTheLatestRequestsCallbackCanRun) {
    int first = 0, second = 0;
    AdsManager::ShowRewardAds([&] { ++first; });  // nothing loaded: stored, not shown
    EXPECT_FALSE(ads.sdk->isShowing());
    EXPECT_EQ(ads.clockSpeed(), 1.0f);
    ads.Loaded();
    ads.Seconds(1);
    EXPECT_FALSE(ads.sdk->isShowing()) << "a stored request does not show when a video arrives";
    // Takes the place of the stored first callback, which is why first is still 0 after the
    // reward.
    AdsManager::ShowRewardAds([&] { ++second; });
    ads.Step(&HouseAdsSdk::GrantReward);
    ads.Step(&HouseAdsSdk::Close);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);

    // A reward with no callback stored still finishes the video.
    ads.Loaded();
    AdsManager::ShowRewardAds(nullptr);
    ads.test.lines.clear();
    ads.Step(&HouseAdsSdk::GrantReward);
    EXPECT_TRUE(ads.test.Logged("Rewarded video closed and finished"));
    EXPECT_EQ(ads.clockSpeed(), 1.0f);
}

TEST_F(AdsCycleTest, AFailedLoadIsRetriedEveryThreeSecondsOfGameTime) {
    for (int failure = 0; failure < 3; ++failure) {
        // Stopped beforehand, so that the 1 below proves the failed load itself restarts the
        // clock. The retry counts game time and would never come due at speed 0.
        ads.test.engine->clock().clockSpeed = 0.0f;
        ads.Step(&HouseAdsSdk::FailLoad);
        EXPECT_EQ(ads.clockSpeed(), 1.0f);
        EXPECT_FALSE(ads.sdk->isLoading());
        // Three seconds are 180 frames: after 179 no load has begun, and the next frame starts it.
        ads.test.Frames(179);
        EXPECT_FALSE(ads.sdk->isLoading());
        ads.test.Frames(1);
        EXPECT_TRUE(ads.sdk->isLoading()) << "failure " << failure;
    }
    // Game time, not wall time: at half speed the retry takes six seconds.
    ads.Step(&HouseAdsSdk::FailLoad);
    ads.test.engine->clock().clockSpeed = 0.5f;
    // Each frame now adds half as much game time, so the retry comes at frame 360 instead of 180.
    ads.test.Frames(359);
    EXPECT_FALSE(ads.sdk->isLoading());
    ads.test.Frames(1);
    EXPECT_TRUE(ads.sdk->isLoading());
}

TEST_F(AdsCycleTest, TimersOfTheGameStandStillWhileTheVideoPlays) {
    ads.Loaded();
    bool due = false;
    // Scheduled before the video opens, so the whole second is still ahead when the clock stops,
    // and the ten seconds under the video take nothing from it. After the close, 0.9 s is too
    // short and 1.1 s is enough.
    CoroutineActions::ExecuteAction(1.0f, [&] { due = true; });
    AdsManager::ShowRewardAds(Reward());
    ads.Seconds(10);
    EXPECT_FALSE(due);
    ads.Step(&HouseAdsSdk::Close);
    ads.Seconds(0.9);
    EXPECT_FALSE(due);
    ads.Seconds(0.2);
    EXPECT_TRUE(due);
}

TEST_F(AdsCycleTest, RewardsReachTheAnalyticsService) {
    ScratchDir dir;
    auto analytics = std::make_unique<JsonLinesAnalyticsSdk>(*ads.test.engine, dir.path() / "analytics.jsonl");
    // Read before the move below, which leaves analytics empty.
    const std::filesystem::path file = analytics->file();
    ads.test.engine->Provide<AnalyticsSdk>(std::move(analytics));
    ads.loading->CreateRoot("MyAnalytics")->AddComponent<MyAnalytics>();
    ads.test.Frames(2);

    ads.Loaded();
    AdsManager::ShowRewardAds([] { AdsManager::LogRewardComplete(PlacementTypes::week_reward); });
    ads.Step(&HouseAdsSdk::GrantReward);
    // Made outside a video and with a description. The call in the callback gives none, and its
    // record must then lack the key altogether, not hold an empty one.
    AdsManager::LogRewardComplete(PlacementTypes::shop_skins, "dress3");

    std::vector<nlohmann::json> events;
    // Records without an event key are left out, so the count of 3 covers events alone.
    for (const nlohmann::json& record : JsonLinesFile(file, "analytics").Records())
        if (record.contains("event")) events.push_back(record);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]["event"], "rv_complete");  // the callback runs before the SDK's own event
    EXPECT_EQ(events[0]["params"]["placement_type"], "week_reward");
    EXPECT_FALSE(events[0]["params"].contains("description"));
    EXPECT_EQ(events[1]["event"], "rewarded_shown");
    EXPECT_EQ(events[2]["params"]["placement_type"], "shop_skins");
    EXPECT_EQ(events[2]["params"]["description"], "dress3");
}

TEST(AdsAutoCycleTest, AVideoLoadsPlaysRewardsAndReloadsByItself) {
    AdsFixture ads(HouseAdsSdk::Options{});
    int rewards = 0;
    ads.Seconds(1.1);
    ASSERT_TRUE(AdsManager::IsRewardAdsReady());
    AdsManager::ShowRewardAds([&] { ++rewards; });
    // 4.9 s is 294 frames, just short of the reward. The 12 frames of the next wait pass the
    // five-second mark at frame 300, and reward and close then come without any Step.
    ads.Seconds(4.9);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(ads.clockSpeed(), 0.0f);
    ads.Seconds(0.2);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(ads.clockSpeed(), 1.0f);
    EXPECT_FALSE(ads.sdk->isShowing());
    ads.Seconds(1.1);
    EXPECT_TRUE(AdsManager::IsRewardAdsReady());
}
}  // namespace

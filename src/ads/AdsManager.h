#pragma once

#include <functional>
#include <optional>
#include <string>

#include "ads/ads_types.h"
#include "game/base/Manager.h"
#include "platform/engine/Event.h"

class MyAdsSDK;

// The game's way to rewarded video: a rewarded button is interactable while
// IsRewardAdsReady() holds and asks ShowRewardAds(callback) when tapped. The
// game clock stands still (speed 0) while the video plays; the callback runs
// on the main thread once the ad network reports the reward, and is dropped
// when the player closes the video early. Keeps its object (shared with
// MyAdsSDK) across scene changes.
class AdsManager : public Manager<AdsManager, SingletonKind::AlwaysInitialize> {
    TENDRELL_COMPONENT(AdsManager)
public:
    MyAdsSDK* myAdsSDK = nullptr;
    bool isDebug = false;

    // Both are safe without a loaded ads object: not ready, request dropped (logged).
    static bool IsRewardAdsReady();
    static void ShowRewardAds(std::function<void()> callback);

    // The reward-callback convention: after granting, a callback logs
    // "rv_complete" with "placement_type" and, where the placement has one,
    // "description".
    static void LogRewardComplete(PlacementTypes placement, const std::optional<std::string>& description = std::nullopt);

    // Runs when a video the player asked for pays nothing, with the reason,
    // so the interface can say so. Not when rewarded video is switched off.
    static Event<RewardMiss>& rewardMissed();
    // How long after a video closes its reward may still arrive before it counts as closed early.
    static constexpr float kRewardGraceSeconds = 0.5f;

    void Initialize();

private:
    static AdsManager* Loaded();
};

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/ads_types.h"
#include "game/base/Manager.h"

class AdMediationSdk;

// Wraps the ad-mediation SDK: starts it, keeps one rewarded video loaded at
// all times, turns the SDK's rewarded-video events into game actions (the
// game clock back to 1, the reward callback, reloading), forwards the consent
// flag and owns the remote A/B variables. Lives on the ads object beside
// AdsManager, which keeps that object across scene changes.
class MyAdsSDK : public Manager<MyAdsSDK, SingletonKind::AlwaysInitialize> {
    TENDRELL_COMPONENT(MyAdsSDK)
public:
    using ABVariables = ::ABVariables;
    static constexpr float kReloadDelay = 3.0f;  // game seconds after a failed load

    std::string appKey;
    std::string rewardedAdUnitIdAndroid = "<YOUR_REWARDED_AD_UNIT_ID>";
    std::string rewardedAdUnitIdIos = "<YOUR_REWARDED_AD_UNIT_ID>";
    std::string rewardedAdUnitId;
    // The reward callback of the latest request; run at most once, by the reward event.
    std::function<void()> callbackOnRewarded;
    ABVariables aBVariables;
    bool isVariablesSet = false;
    bool isDebug = false;

    // The live A/B values, or the defaults while no ads object is loaded.
    static const ABVariables& ABValues();

    void Initialize();
    void LoadRewardedAd();
    void SetGDPR(bool isSign);
    bool IsRewardedAdReady() const;
    void ShowRewardedAd();

    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId, const std::string& label, int amount);

protected:
    void Destroyed() override;

private:
    void OnSdkInitialized();
    void OnVariablesUpdated();
    void SetUpRewardedAds();
    void Debug(const std::string& operation) const;
    template <class E, class F>
    void Subscribe(E& event, F handler);

    // The reward of the video on screen (or just closed) has not arrived yet.
    void MissReward(RewardMiss miss);

    AdMediationSdk* sdk_ = nullptr;
    bool rewardedSetUp_ = false;
    bool rewardAwaited_ = false;
    int videosShown_ = 0;
    std::vector<std::function<void()>> unsubscribe_;
};

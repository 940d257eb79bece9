/*
 * Runs rewarded video on the events of the ad network. Once the network is initialized, the remote
 * variables are requested and, if ad_reward is 1, the video listeners are added and the first ad
 * is loaded. Showing a video stops the game clock and marks a reward as awaited; the closing,
 * failure and reward events start the clock again and settle that mark, either by running the
 * stored callback or by raising AdsManager's miss event. A dismissal or display failure also loads
 * the next ad.
 */
#include "ads/MyAdsSDK.h"

#include "ads/AdsManager.h"

#include "game/base/CoroutineActions.h"
#include "game/base/DLog.h"
#include "platform/sdk/AdMediationSdk.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/sdk/RemoteVariables.h"
#include "services/MyAnalytics.h"

namespace {
// The game clock stands still while a video plays: paused here when it is
// shown and resumed by whichever way it ends.
void PauseClock() { Engine::Current().clock().clockSpeed = 0.0f; }
// Sets normal speed outright; the speed from before the pause is not remembered.
void ResumeClock() { Engine::Current().clock().clockSpeed = 1.0f; }
}  // namespace

// Without an engine or a loaded component the answer is the built-in defaults, so callers can read
// values at any time.
const MyAdsSDK::ABVariables& MyAdsSDK::ABValues() {
    static const ABVariables defaults;
    if (!Engine::HasCurrent()) return defaults;
    if (!HasInstance() && !Engine::Current().FindObjectOfType<MyAdsSDK>()) return defaults;
    return Get().aBVariables;
}

// Adds the listener and stores its removal as a closure. The closure refers to the event itself,
// so the event must still exist when Destroyed() runs.
template <class E, class F>
void MyAdsSDK::Subscribe(E& event, F handler) {
    int id = event.AddListener(std::move(handler));
    unsubscribe_.push_back([&event, id] { event.RemoveListener(id); });
}

void MyAdsSDK::Debug(const std::string& operation) const {
    if (isDebug) DLog::DPrintAutoColor("MyAdsSDK." + operation, DLog::green);
}

void MyAdsSDK::Initialize() {
    Debug("Initialize");
    rewardedAdUnitId = rewardedAdUnitIdAndroid;
    // The defaults hold until OnVariablesUpdated() reads the remote values.
    aBVariables = ABVariables{};
    sdk_ = Engine::Current().Service<AdMediationSdk>();
    if (!sdk_) {
        Log::Error("MyAdsSDK: no ad-mediation SDK is provided; rewarded video stays off");
        return;
    }
    sdk_->SetSdkKey(appKey);
    sdk_->InitializeSdk();
    Subscribe(sdk_->sdkInitialized, [this] { OnSdkInitialized(); });
    Subscribe(sdk_->variables().variablesUpdated, [this] { OnVariablesUpdated(); });
}

void MyAdsSDK::Destroyed() {
    // The handlers capture this, so they must be gone from the network's events before the
    // component is.
    for (auto& unsubscribe : unsubscribe_) unsubscribe();
    unsubscribe_.clear();
}

void MyAdsSDK::OnSdkInitialized() {
    Debug("OnSdkInitialized");
    sdk_->variables().LoadVariables();
    // The remote values arrive later, so this sees the default in practice.
    if (aBVariables.ad_reward == 1) SetUpRewardedAds();
}

void MyAdsSDK::OnVariablesUpdated() {
    Debug("OnVariablesUpdated");
    aBVariables.GetVariables(sdk_->variables());
    isVariablesSet = true;
}

void MyAdsSDK::SetUpRewardedAds() {
    // A second pass would add every handler again, and one reward would then be handled twice.
    if (rewardedSetUp_) return;
    rewardedSetUp_ = true;
    Subscribe(sdk_->rewardedAdLoaded, [this](const std::string& unit) { OnRewardedAdLoadedEvent(unit); });
    Subscribe(sdk_->rewardedAdLoadFailed, [this](const std::string& unit, int code) { OnRewardedAdFailedEvent(unit, code); });
    Subscribe(sdk_->rewardedAdFailedToDisplay,
              [this](const std::string& unit, int code) { OnRewardedAdFailedToDisplayEvent(unit, code); });
    Subscribe(sdk_->rewardedAdDisplayed, [this](const std::string& unit) { OnRewardedAdDisplayedEvent(unit); });
    Subscribe(sdk_->rewardedAdClicked, [this](const std::string& unit) { OnRewardedAdClickedEvent(unit); });
    Subscribe(sdk_->rewardedAdDismissed, [this](const std::string& unit) { OnRewardedAdDismissedEvent(unit); });
    Subscribe(sdk_->rewardedAdReceivedReward, [this](const std::string& unit, const std::string& label, int amount) {
        OnRewardedAdReceivedRewardEvent(unit, label, amount);
    });
    LoadRewardedAd();
}

void MyAdsSDK::LoadRewardedAd() {
    Debug("LoadRewardedAd");
    if (sdk_) sdk_->LoadRewardedAd(rewardedAdUnitId);
}

void MyAdsSDK::SetGDPR(bool isSign) {
    Debug("SetGDPR");
    if (sdk_) sdk_->SetHasUserConsent(isSign);
}

bool MyAdsSDK::IsRewardedAdReady() const { return sdk_ && sdk_->IsRewardedAdReady(rewardedAdUnitId); }

void MyAdsSDK::ShowRewardedAd() {
    if (!sdk_) return;
    // Clock, mark and count are set before the network is called: if it reports a display failure
    // within the call, the handler already finds the reward awaited, and the clock it resumes is
    // not stopped again afterwards.
    PauseClock();
    rewardAwaited_ = true;
    ++videosShown_;
    sdk_->ShowRewardedAd(rewardedAdUnitId);
}

// Reports at most one miss per shown video: the first outcome clears the mark, and later ones
// return here.
void MyAdsSDK::MissReward(RewardMiss miss) {
    if (!rewardAwaited_) return;
    rewardAwaited_ = false;
    AdsManager::rewardMissed().Invoke(miss);
}

void MyAdsSDK::OnRewardedAdLoadedEvent(const std::string&) { Debug("OnRewardedAdLoadedEvent"); }

void MyAdsSDK::OnRewardedAdFailedEvent(const std::string&, int) {
    Debug("OnRewardedAdFailedEvent");
    ResumeClock();
    // The task may outlive this component; it asks for the instance when due.
    CoroutineActions::ExecuteAction(kReloadDelay, [] {
        if (HasInstance()) Get().LoadRewardedAd();
    });
}

void MyAdsSDK::OnRewardedAdFailedToDisplayEvent(const std::string&, int) {
    Debug("OnRewardedAdFailedToDisplayEvent");
    Log::Warning("Rewarded video failed to load");
    ResumeClock();
    MissReward(RewardMiss::FailedToShow);
    LoadRewardedAd();
}

void MyAdsSDK::OnRewardedAdDisplayedEvent(const std::string&) { Debug("OnRewardedAdDisplayedEvent"); }

void MyAdsSDK::OnRewardedAdClickedEvent(const std::string&) { Debug("OnRewardedAdClickedEvent"); }

void MyAdsSDK::OnRewardedAdDismissedEvent(const std::string&) {
    Debug("OnRewardedAdDismissedEvent");
    ResumeClock();
    LoadRewardedAd();
    // The reward came before the close, so there is nothing left to wait for.
    if (!rewardAwaited_) return;
    // The network may report the reward just after the close; only a video still unpaid then was closed early.
    int video = videosShown_;
    // The count ties the delayed check to its own video. If video 3 closes and video 4 starts
    // within the half second, the task holds 3 while the count is 4, so video 4 is not reported as
    // closed early. A reward arriving in time clears the mark, and MissReward() then does nothing.
    CoroutineActions::ExecuteAction(AdsManager::kRewardGraceSeconds, [video] {
        if (HasInstance() && Get().videosShown_ == video) Get().MissReward(RewardMiss::ClosedEarly);
    });
}

void MyAdsSDK::OnRewardedAdReceivedRewardEvent(const std::string&, const std::string&, int) {
    Debug("OnRewardedAdReceivedRewardEvent");
    // Clock and mark are settled before the callback runs. A callback that shows another video
    // stops the clock and sets the mark anew, and doing this afterwards would undo both.
    ResumeClock();
    rewardAwaited_ = false;
    Log::Info("Rewarded video closed and finished");
    // Taken out before it runs: a callback that asks for another video keeps that request.
    std::function<void()> callback = std::move(callbackOnRewarded);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    callbackOnRewarded = nullptr;
    if (callback) callback();
    MyAnalytics::LogEvent("rewarded_shown");
}

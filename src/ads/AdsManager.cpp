/*
 * Stands between the game's buttons and MyAdsSDK: the static calls find the loaded manager, then
 * ask the MyAdsSDK on the same object. A request passes its checks in order (object present,
 * rewarded video switched on, ad ready) before the video is shown, and the reward callback waits
 * in MyAdsSDK meanwhile.
 */
#include "ads/AdsManager.h"

#include "ads/MyAdsSDK.h"
#include "game/base/DLog.h"
#include "platform/engine/Engine.h"
#include "platform/engine/EngineStatic.h"
#include "platform/engine/Log.h"
#include "services/MyAnalytics.h"

Event<RewardMiss>& AdsManager::rewardMissed() {
    static EngineStatic<Event<RewardMiss>> missed;
    return missed.Get();
}

AdsManager* AdsManager::Loaded() {
    if (!Engine::HasCurrent()) return nullptr;
    // Instance() is reached only when an instance is registered or the engine finds one among its
    // objects; otherwise callers get null and treat ads as absent.
    if (!HasInstance() && !Engine::Current().FindObjectOfType<AdsManager>()) return nullptr;
    return Instance();
}

void AdsManager::Initialize() {
    if (isDebug) DLog::DPrintAutoColor("AdsManager.Initialize", DLog::green);
    // Detached first, so the kept object does not hang below a parent that belongs to the scene.
    if (sceneObject().parent()) sceneObject().SetParent(nullptr);
    Engine::Current().DontDestroyOnLoad(sceneObject());
    myAdsSDK = sceneObject().GetComponent<MyAdsSDK>();
    if (!myAdsSDK) Log::Error("AdsManager: no MyAdsSDK on " + sceneObject().name() + "; rewarded video stays off");
}

bool AdsManager::IsRewardAdsReady() {
    AdsManager* ads = Loaded();
    return ads && ads->myAdsSDK && ads->myAdsSDK->IsRewardedAdReady();
}

void AdsManager::ShowRewardAds(std::function<void()> callback) {
    AdsManager* ads = Loaded();
    if (!ads || !ads->myAdsSDK) {
        Log::Warning("AdsManager: no ads object is loaded; the rewarded video request is dropped");
        return;
    }
    if (ads->isDebug) DLog::DPrintAutoColor("AdsManager.ShowRewardAds", DLog::green);
    MyAdsSDK& sdk = *ads->myAdsSDK;
    // Switched off remotely: the request ends here without a miss event, and its callback is not
    // stored.
    if (sdk.aBVariables.ad_reward == 0) return;
    sdk.callbackOnRewarded = std::move(callback);
    if (!sdk.IsRewardedAdReady()) {
        rewardMissed().Invoke(RewardMiss::NotReady);
        return;
    }
    sdk.ShowRewardedAd();
}

void AdsManager::LogRewardComplete(PlacementTypes placement, const std::optional<std::string>& description) {
    AnalyticsParameters parameters{{"placement_type", AnalyticsEnum{PlacementTypeName(placement)}}};
    if (description) parameters.emplace_back("description", *description);
    MyAnalytics::LogEvent("rv_complete", parameters);
}

#pragma once

#include <string>

#include "platform/engine/Event.h"

class RemoteVariables;

// The ad-mediation SDK as the game sees it: start-up, rewarded video, the
// variable service and the has-user-consent flag. Every event is delivered on
// the main thread between the game's frame calls. Ad-unit ids are strings,
// error codes ints; a reward carries a label and an amount.
class AdMediationSdk {
public:
    virtual ~AdMediationSdk() = default;

    virtual void SetSdkKey(const std::string& key) = 0;
    // Fires sdkInitialized once the SDK is up.
    virtual void InitializeSdk() = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;
    virtual RemoteVariables& variables() = 0;

    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    Event<> sdkInitialized;
    Event<const std::string&> rewardedAdLoaded;
    Event<const std::string&, int> rewardedAdLoadFailed;
    Event<const std::string&, int> rewardedAdFailedToDisplay;
    Event<const std::string&> rewardedAdDisplayed;
    Event<const std::string&> rewardedAdClicked;
    // The player closed the video, rewarded or not.
    Event<const std::string&> rewardedAdDismissed;
    Event<const std::string&, const std::string& /*label*/, int /*amount*/> rewardedAdReceivedReward;
};

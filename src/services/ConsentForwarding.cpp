#include "services/ConsentForwarding.h"

#include "ads/MyAdsSDK.h"
#include "platform/Engine.h"
#include "services/MyAttribution.h"

namespace {
void SetAdsConsent(bool isSign) {
    // The ad wrapper lives on the loading screen and survives it; a scene
    // without it (a test) has no ad network to tell.
    if (!Engine::Current().FindObjectOfType<MyAdsSDK>(true)) return;
    if (MyAdsSDK* ads = MyAdsSDK::Instance()) ads->SetGDPR(isSign);
}
}  // namespace

void ConsentForwarding::Accept() {
    Engine::Current().preferences().SetInt("GDPR_accepted", 1);
    SetAdsConsent(true);
}

void ConsentForwarding::Decline() {
    PreferenceStore& store = Engine::Current().preferences();
    store.SetInt("GDPR_accepted", -1);
    SetAdsConsent(store.GetInt("GDPRAdsToggle", 1) == 1);
    if (store.GetInt("GDPRAnalyticsToggle", 1) != 1) MyAttribution::GDPRNotAccepted();
}

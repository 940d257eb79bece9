#include "services/ConsentForwarding.h"

#include "ads/MyAdsSDK.h"
#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "services/MyAttribution.h"

namespace {
void SetAdsConsent(bool isSign) {
    // The ad wrapper lives on the loading screen and survives it; a scene
    // without it (a test) has no ad network to tell.
    if (!Engine::Current().FindObjectOfType<MyAdsSDK>()) return;
    MyAdsSDK::Get().SetGDPR(isSign);
}
}  // namespace

void ConsentForwarding::Accept() {
    Engine::Current().preferences().SetInt(SaveKeys::GDPR_accepted, 1);
    SetAdsConsent(true);
}

void ConsentForwarding::Decline() {
    PreferenceStore& store = Engine::Current().preferences();
    store.SetInt(SaveKeys::GDPR_accepted, -1);
    SetAdsConsent(store.GetInt(SaveKeys::GDPRAdsToggle, 1) == 1);
    if (store.GetInt(SaveKeys::GDPRAnalyticsToggle, 1) != 1) MyAttribution::GDPRNotAccepted();
}

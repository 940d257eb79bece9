/*
 * Decides at the start whether the consent panel has to come up before loading goes on. Initialize
 * either settles this at once or starts a country lookup; CheckLocation then waits while OnFrame
 * counts the time, and Decide picks between ShowPanel and HidePanelAndLoad. The flag isNeedCheck
 * ties them together: it turns true when the lookup starts and false on timeout, which ends the
 * wait and makes Decide show the panel. GDPRAccept and GDPRNotAccept forward the player's choice
 * and then let loading start.
 */
#include "services/GDPRManager.h"

#include <algorithm>
#include <cctype>

#include "game/base/CoroutineActions.h"
#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "services/ConsentForwarding.h"
#include "services/GDPRPanel.h"
#include "services/NetworkSettings.h"

namespace {
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}
}  // namespace

void GDPRManager::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    isNeedCheck = false;
    PreferenceStore& store = Engine::Current().preferences();
    if (!store.HasKey(SaveKeys::GDPRAnalyticsToggle)) store.SetInt(SaveKeys::GDPRAnalyticsToggle, 1);
    if (!store.HasKey(SaveKeys::GDPRAdsToggle)) store.SetInt(SaveKeys::GDPRAdsToggle, 1);
    if (isDebug) {
        ShowPanel();
        return;
    }
    // A stored 1 goes straight to loading. Both 0 (no decision yet) and -1 (declined) go on to the
    // lookup, so a player who declined can be asked again at the next start.
    int accepted = store.GetInt(kAcceptedKey, 0);
    const auto* settings = Engine::Current().Service<NetworkSettings>();
    // Without an endpoint (headless runs that name none) there is nothing to ask.
    if ((accepted != 0 && accepted != -1) || !settings || settings->geolocationEndpoint.empty()) {
        HidePanelAndLoad();
        return;
    }
    geoManager = std::make_unique<GeolocationManager>();
    geoManager->GetIpGeoData();
    // Must be set before CheckLocation, whose wait ends as soon as this flag is false.
    isNeedCheck = true;
    CheckLocation();
}

void GDPRManager::CheckLocation() {
    // A manager gone with its scene ends the wait and decides nothing.
    CoroutineActions::WaitForConditionAndDoAction(
        [this, alive = alive_.weak()] {
            // The expired() test has to come first: once the manager is gone, geoManager and
            // isNeedCheck must not be read through this.
            return alive.expired() || Lower(geoManager->CountryCode()) != "n/a" || !isNeedCheck;
        },
        alive_.Guard([this] { Decide(); }));
}

void GDPRManager::OnFrame() {
    if (!isNeedCheck) return;
    timer += Engine::Current().clock().deltaTime();
    if (timer > kWaitSeconds) isNeedCheck = false;
}

void GDPRManager::Decide() {
    std::string code = geoManager->CountryCode();
    std::string lower = Lower(code);
    Log::Info(lower);
    Engine::Current().preferences().SetString(SaveKeys::countryCode, code);
    bool listed = std::find(gdprCountries.begin(), gdprCountries.end(), lower) != gdprCountries.end();
    // "DE" becomes "de", is listed and shows the panel; "US" goes on to loading, provided the
    // network is reachable and the wait has not timed out.
    if (!listed && Engine::Current().device().IsNetworkReachable() && isNeedCheck) {
        HidePanelAndLoad();
        return;
    }
    ShowPanel();
}

void GDPRManager::ShowPanel() {
    if (!gdprPanel) return;
    gdprPanel->SetActive(true);
    if (gdprBackgound) gdprBackgound->SetActive(true);
    if (auto* panel = gdprPanel->GetComponent<GDPRPanel>()) panel->MoveToPage(0);
}

void GDPRManager::HidePanelAndLoad() {
    decided_ = true;
    isNeedCheck = false;
    if (gdprPanel) gdprPanel->SetActive(false);
    if (loadingManager) loadingManager->SetActive(true);
    if (gdprBackgound) gdprBackgound->SetActive(false);
}

bool GDPRManager::isPanelShown() const { return gdprPanel && gdprPanel->activeInHierarchy(); }

void GDPRManager::GDPRAccept() {
    ConsentForwarding::Accept();
    HidePanelAndLoad();
}

void GDPRManager::GDPRNotAccept() {
    ConsentForwarding::Decline();
    HidePanelAndLoad();
}

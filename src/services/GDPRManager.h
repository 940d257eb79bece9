#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/base/AliveToken.h"
#include "game/base/Manager.h"
#include "game/base/SaveKeys.h"
#include "services/GeolocationManager.h"

class SceneObject;

// The consent step of the start: unless the player accepted before, looks the
// country up (waiting at most 5 seconds) and shows the consent panel when the
// country is on the consent list, when the lookup fails or is late, or when
// there is no network; then lets the loading screen start.
class GDPRManager : public Manager<GDPRManager, SingletonKind::Standard> {
    TENDRELL_COMPONENT(GDPRManager)
public:
    static constexpr float kWaitSeconds = 5.0f;
    static constexpr const char* kAcceptedKey = SaveKeys::GDPR_accepted;

    bool isDebug = false;
    SceneObject* loadingManager = nullptr;
    SceneObject* gdprPanel = nullptr;
    SceneObject* gdprBackgound = nullptr;
    std::string countryCode;  // kept for the layout; the decision reads the lookup
    std::unique_ptr<GeolocationManager> geoManager;
    float timer = 0.0f;
    bool isNeedCheck = false;
    // Compared with the lower-cased code of the lookup.
    // "el", "po" and "sw" are the names the list always had; the location
    // service answers Greece, Poland and Sweden as "GR", "PL" and "SE", so
    // those are listed as well.
    std::vector<std::string> gdprCountries = {"at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de",
                                              "el", "gr", "hu", "ie", "it", "lv", "lt", "lu", "mt", "nl", "po",
                                              "pl", "pt", "ro", "sk", "si", "es", "sw", "se", "gb"};

    static bool IsReady() { return GeolocationManager::IsReady(); }
    void Initialize();
    void CheckLocation();
    void GDPRAccept();
    void GDPRNotAccept();
    // The step is over and the loading screen runs (or was never held).
    bool isDecided() const { return decided_; }
    bool isPanelShown() const;

protected:
    void OnFrame() override;

private:
    void Decide();
    void ShowPanel();
    void HidePanelAndLoad();
    bool initialized_ = false;
    bool decided_ = false;
    AliveToken alive_;  // the wait for the country outlives the loading screen's scene
};

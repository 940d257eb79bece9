#pragma once

#include <string>
#include <vector>

#include "platform/engine/Component.h"

class Button;
class SceneObject;
class Toggle;

// The consent panel: its pages (exactly one active), the analytics and
// personalised-ads toggles and the buttons that move between pages or decide.
// Page 0 asks, page 1 explains (with the privacy policy), page 2 holds the two
// toggles, page 3 is shown when the player confirms with a toggle off. The
// same panel serves the loading screen and the in-game copy; its captions are
// static texts.
class GDPRPanel : public Component {
    TENDRELL_COMPONENT(GDPRPanel)
public:
    std::vector<SceneObject*> pages;
    int currentPageIndex = 0;
    Toggle* analyticsToggle = nullptr;
    Toggle* adsToggle = nullptr;
    std::string privacyPolicyUrl;  // empty: the network settings' address
    // Buttons, by what they do.
    Button* acceptButton = nullptr;        // page 0: accept everything
    Button* manageButton = nullptr;        // page 0: to page 1
    Button* backButton = nullptr;          // page 1: to page 0
    Button* privacyButton = nullptr;       // page 1: the privacy policy in the browser
    Button* nextButton = nullptr;          // page 1: to page 2
    Button* confirmButton = nullptr;       // page 2: CheckAccept
    Button* settingsBackButton = nullptr;  // page 2: to page 1
    Button* understandButton = nullptr;    // page 3: decline with the toggles as they are
    Button* fixSettingsButton = nullptr;   // page 3: back to page 2

    void MoveToPage(int num);
    void GoToWeb(const std::string& url);
    void CheckAccept();
    void AcceptAndGoPlay();
    void NotAcceptAndGoPlay();
    // Writes the static texts, the panel's captions among them.
    static void ApplyCaptions();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void WireButtons();
    void StoreToggles();
    int languageListener_ = 0;
};

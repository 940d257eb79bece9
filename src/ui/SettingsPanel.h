#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/EngineStatic.h"
#include "platform/engine/Component.h"
#include "services/CountryCodeRefresh.h"

class Animator;
class Button;
class Image;
class TextLabel;

// The settings pop-up of the HUD's settings button: the language arrows, the
// vibration and sound switches (driven by the HUD), the sound-effects switch
// (its own, over the sound manager's ToggleSFX), the rate-the-app entry,
// the privacy-consent entry and the support mail. While it exists it keeps the
// stored country code up to date when the device goes online. It sets its own
// "IsShow" flag and does not count as an open window.
class SettingsPanel : public Component {
    TENDRELL_COMPONENT(SettingsPanel)
public:
    Button* closeSettingsPanelButton = nullptr;
    Button* rateUsOpenPanelButton = nullptr;
    TextLabel* currentLanguage = nullptr;
    Button* nextLanguageButton = nullptr;
    Button* prevLanguageButton = nullptr;
    Button* gdprOpenPanelButton = nullptr;
    Button* contactUsButton = nullptr;
    Button* effectsButton = nullptr;
    Image* effectsSettingsImage = nullptr;
    std::string effectsOnSprite = "icons/effects_on";
    std::string effectsOffSprite = "icons/effects_off";

    // The settings panel of the scene: the one registered at start-up, else
    // the first one created.
    static SettingsPanel* Instance();
    static void SetInstance(SettingsPanel* panel);

    void OpenPanel();
    void ClosePanel(bool isNotShow);
    void UpdateLocalization();
    static std::string GetLanguageName(int id);
    bool isOpen() const { return panelIsOpen; }
    // The sound-effects switch: flips and stores the setting, shows it, and
    // lets the player hear that effects are back on.
    void OnClick_ChangeEffectsState();
    void ShowEffectsState();

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void BuildLayout();
    Button& BuildSwitch(const std::string& name, float y, const std::string& caption, const std::string& icon);
    void WireButtons();

    Animator* animator = nullptr;
    bool panelIsOpen = false;
    TextLabel* gdprCaption_ = nullptr;
    CountryCodeRefresh countryRefresh_;
    int languageListener_ = 0;
    static inline EngineStatic<SettingsPanel*> instance_;
};

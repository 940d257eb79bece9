/*
 * Builds and runs the settings pop-up. OnCreate lays out the widgets, wires the buttons and
 * listens for language changes; OpenPanel refreshes what may have changed since; taps are passed
 * to the service concerned, such as the audio manager, the localization database or the UI
 * manager. The effects and language settings live outside this class, which reads them back to
 * draw them. The vibration and sound switches are built here but get no listener here.
 */
#include "ui/SettingsPanel.h"

#include "game/base/SaveKeys.h"
#include "localization/LocalizationDatabase.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/TextLabel.h"
#include "services/ContactUsManager.h"
#include "services/GDPRManagerInGame.h"
#include "ui/GenericUI.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"
#include "ui/FeedbackCues.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/Haptics.h"
#include "platform/widgets/Image.h"

SettingsPanel* SettingsPanel::Instance() { return instance_.Get(); }

void SettingsPanel::SetInstance(SettingsPanel* panel) {
    // Get yields a reference to the stored pointer, so this assignment replaces it; null clears
    // it.
    instance_.Get() = panel;
}

void SettingsPanel::OnCreate() {
    // A panel registered earlier keeps its place; a later one still works but is not the one
    // Instance returns.
    if (!Instance()) SetInstance(this);
    BuildLayout();
    // ShowHide in BuildLayout provides this animator, so the lookup has to come after it.
    animator = sceneObject().GetComponent<Animator>();
    WireButtons();
    ShowEffectsState();
    currentLanguage->text = GetLanguageName(LocalizationDatabase::GlobalLanguageNum());
    // The listener captures this, so its handle is kept for OnDestroy to remove; otherwise a
    // language change would call into a destroyed panel.
    languageListener_ = LocalizationDatabase::languageChanged().AddListener([this] { UpdateLocalization(); });
    countryRefresh_.Check(2.0f);
}

void SettingsPanel::OnFrame() {
    // Apart from the one check at creation, the country code is checked only while the panel is
    // open.
    if (panelIsOpen) countryRefresh_.Check(1.0f);
}

void SettingsPanel::OnDestroy() {
    LocalizationDatabase::languageChanged().RemoveListener(languageListener_);
    // Only the registered panel clears the entry, so destroying another one leaves the first
    // reachable.
    if (Instance() == this) SetInstance(nullptr);
}

// Derives the names of its parts from the given one: "Effects" yields EffectsText, EffectsButton
// and EffectsSettingsImage. BuildLayout finds the effects icon by that last name, so a change to
// the suffix must be made in both places.
Button& SettingsPanel::BuildSwitch(const std::string& name, float y, const std::string& caption,
                                   const std::string& icon) {
    SceneObject& panel = sceneObject();
    UiFactory::Label(panel, name + "Text", {140, y, 520, 150}, caption, 52, Palette::plum, true, TextAlignment::Left);
    Button& button = UiFactory::MakeButton(panel, name + "Button", {700, y, 240, 150}, ButtonStyle::Secondary);
    UiFactory::Icon(button.sceneObject(), name + "SettingsImage", {75, 30, 90, 90}, icon, Palette::plum);
    return button;
}

void SettingsPanel::BuildLayout() {
    SceneObject& panel = sceneObject();
    UiFactory::ShowHide(panel);
    float top = UiFactory::ModalCard(panel, 1400);
    // Centred on the card and clear of the close button on its right.
    UiFactory::Label(panel, "TitleText", {270, top + 50, 540, 100}, "SETTINGS", UiFactory::kTitleSize, Palette::plum,
                     true);
    closeSettingsPanelButton =
        &UiFactory::MakeButton(panel, "CloseSettingsPanelButton", {820, top + 40, 130, 130}, ButtonStyle::Secondary);
    UiFactory::Icon(closeSettingsPanelButton->sceneObject(), "CloseIcon", {25, 25, 80, 80}, "close", Palette::plum);

    // The arrows cover 140 to 290 and 790 to 940, which leaves the language name 300 to 780 with a
    // gap of 10 on either side.
    prevLanguageButton = &UiFactory::MakeButton(panel, "PrevLanguageButton", {140, top + 220, 150, 150}, ButtonStyle::Secondary);
    UiFactory::Label(prevLanguageButton->sceneObject(), "PrevArrow", {0, 0, 150, 150}, "<", 72, Palette::plum, true);
    currentLanguage = &UiFactory::Label(panel, "CurrentLanguage", {300, top + 220, 480, 150}, "", 52, Palette::plum, true);
    nextLanguageButton = &UiFactory::MakeButton(panel, "NextLanguageButton", {790, top + 220, 150, 150}, ButtonStyle::Secondary);
    UiFactory::Label(nextLanguageButton->sceneObject(), "NextArrow", {0, 0, 150, 150}, ">", 72, Palette::plum, true);

    BuildSwitch("Vibration", top + 410, "VIBRATION", "vibration_on");
    BuildSwitch("Sound", top + 580, "SOUND", "sound_on");
    effectsButton = &BuildSwitch("Effects", top + 750, "EFFECTS", "effects_on");
    effectsSettingsImage = effectsButton->sceneObject().FindDescendant("EffectsSettingsImage")->GetComponent<Image>();

    rateUsOpenPanelButton = &UiFactory::MakeButton(panel, "RateUsOpenPanelButton", {140, top + 990, 800, 150},
                                                   ButtonStyle::Primary);
    UiFactory::Icon(rateUsOpenPanelButton->sceneObject(), "StarIcon", {40, 30, 90, 90}, "star");
    UiFactory::Caption(panel, *rateUsOpenPanelButton, "RATE US", ButtonStyle::Primary, 110).sceneObject().SetName(
        "RateUsButtonText");

    gdprOpenPanelButton = &UiFactory::MakeButton(panel, "GdprButton", {140, top + 1160, 390, 140}, ButtonStyle::Secondary);
    // Kept because OpenPanel has to switch the caption on and off separately from its button.
    gdprCaption_ = &UiFactory::Caption(panel, *gdprOpenPanelButton, "MANAGE DATA SETTINGS", ButtonStyle::Secondary);
    contactUsButton = &UiFactory::MakeButton(panel, "ContactUsButton", {550, top + 1160, 390, 140}, ButtonStyle::Secondary);
    UiFactory::Caption(panel, *contactUsButton, "CONTACT US", ButtonStyle::Secondary);
}

// Runs once, after BuildLayout has set the buttons. The language arrows add their listeners
// without clearing, so a second run would move two languages per tap.
void SettingsPanel::WireButtons() {
    rateUsOpenPanelButton->onClick.RemoveAllListeners();
    rateUsOpenPanelButton->onClick.AddListener([this] {
        // Closed first, so the rating window does not open over the settings.
        ClosePanel(true);
        UIManager::Get().ShowRateUsPanel(true);
    });
    closeSettingsPanelButton->onClick.RemoveAllListeners();
    closeSettingsPanelButton->onClick.AddListener([this] { ClosePanel(false); });
    gdprOpenPanelButton->onClick.RemoveAllListeners();
    // The consent and contact services may be absent; a tap then does nothing.
    gdprOpenPanelButton->onClick.AddListener([] {
        if (GDPRManagerInGame* consent = GDPRManagerInGame::Instance()) consent->OpenGDPRSettings();
    });
    contactUsButton->onClick.RemoveAllListeners();
    contactUsButton->onClick.AddListener([] {
        if (ContactUsManager* contact = ContactUsManager::Instance()) contact->ContactUsCall();
    });
    effectsButton->onClick.RemoveAllListeners();
    effectsButton->onClick.AddListener([this] { OnClick_ChangeEffectsState(); });
    // The arrows only step the language; the name on the panel follows through the languageChanged
    // listener.
    nextLanguageButton->onClick.AddListener([] { LocalizationDatabase::NextLanguage(); });
    prevLanguageButton->onClick.AddListener([] { LocalizationDatabase::PrevLanguage(); });
}

void SettingsPanel::OnClick_ChangeEffectsState() {
    if (!AudioManager::HasInstance()) return;
    // Toggled before the icon is drawn, because ShowEffectsState reads the new state back from
    // AudioManager.
    AudioManager::Instance()->ToggleSFX();
    ShowEffectsState();
    Haptics::MediumImpact();
    // The tap's click came while the effects were still off.
    if (AudioManager::IsSFXOn()) AudioManager::Instance()->Play(FeedbackCues::kToggle);
}

void SettingsPanel::ShowEffectsState() {
    GenericUI::SetSprite(*effectsSettingsImage, AudioManager::IsSFXOn() ? effectsOnSprite : effectsOffSprite);
}

void SettingsPanel::OpenPanel() {
    // Redrawn at each opening, since the setting is held by AudioManager and can change while the
    // panel is closed.
    ShowEffectsState();
    // The cue marks a change from closed to open, so a repeated call makes no second sound.
    if (!panelIsOpen) FeedbackCues::PanelOpen();
    GenericUI::Show(*animator);
    panelIsOpen = true;
    // The entry can be tapped only while RatedUs is 0, which is also what a key that was never
    // stored reads as.
    rateUsOpenPanelButton->interactable = Engine::Current().preferences().GetInt(SaveKeys::RatedUs, 0) == 0;
    // Both 1 and -1 count as a decision; a key that was never stored reads as 0 and hides the
    // button with its caption.
    int consent = Engine::Current().preferences().GetInt(SaveKeys::GDPR_accepted, 0);
    // Until the player has decided there is nothing to change yet.
    gdprOpenPanelButton->sceneObject().SetActive(consent == 1 || consent == -1);
    gdprCaption_->sceneObject().SetActive(consent == 1 || consent == -1);
}

void SettingsPanel::ClosePanel(bool /*isNotShow*/) {
    // Tested before the flag is cleared, so closing a closed panel stays silent.
    if (panelIsOpen) FeedbackCues::PanelClose();
    GenericUI::Hide(*animator);
    panelIsOpen = false;
}

void SettingsPanel::UpdateLocalization() { currentLanguage->text = GetLanguageName(LocalizationDatabase::GlobalLanguageNum()); }

// Takes the language number of the localization database, 0 to 8. Any other number gives an empty
// string and so a blank name on the panel.
std::string SettingsPanel::GetLanguageName(int id) {
    switch (id) {
        case 0: return "ENGLISH";
        case 1: return LocalizationDatabase::JAPANESE();
        case 2: return LocalizationDatabase::RUSSIAN();
        case 3: return "简体中文";
        case 4: return "中國傳統的";
        case 5: return LocalizationDatabase::FRENCH();
        case 6: return LocalizationDatabase::GERMAN();
        case 7: return LocalizationDatabase::SPANISH();
        case 8: return LocalizationDatabase::KOREAN();
        default: return "";
    }
}

/*
 * Drives the consent panel: its buttons switch pages or end in a decision, which is passed to each
 * consent manager that is found. OnCreate wires the buttons, writes the captions and listens for
 * language changes until OnDestroy. Toggle changes stay in the widgets until StoreToggles writes
 * them, and that happens only as part of accepting or declining.
 */
#include "services/GDPRPanel.h"

#include "game/base/SaveKeys.h"
#include "localization/LocalizationDatabase.h"
#include "localization/LocalizationStaticText.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Toggle.h"
#include "services/GDPRManager.h"
#include "services/GDPRManagerInGame.h"
#include "services/NetworkSettings.h"

namespace {
constexpr const char* kAnalyticsKey = SaveKeys::GDPRAnalyticsToggle;
constexpr const char* kAdsKey = SaveKeys::GDPRAdsToggle;

void Wire(Button* button, std::function<void()> action) {
    if (!button) return;
    // Old listeners go first, so wiring the same button twice still runs its action once per tap.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

// A toggle's object carries a button too, so a tap (or a script) flips it.
void WireToggle(Toggle* toggle) {
    if (!toggle) return;
    Button* button = toggle->sceneObject().GetComponent<Button>();
    Wire(button, [toggle] { toggle->SetIsOn(!toggle->isOn); });
}
}  // namespace

void GDPRPanel::OnCreate() {
    WireButtons();
    ApplyCaptions();
    // The returned handle is kept so that OnDestroy can remove this very listener. ApplyCaptions
    // is static, so the lambda needs no pointer to the panel.
    languageListener_ = LocalizationDatabase::languageChanged().AddListener([] { ApplyCaptions(); });
}

void GDPRPanel::OnDestroy() { LocalizationDatabase::languageChanged().RemoveListener(languageListener_); }

void GDPRPanel::ApplyCaptions() {
    if (LocalizationStaticText* texts = LocalizationStaticText::Instance()) return texts->ApplyLocalization();
    // The loading screen has no localizer of its own, so the panel applies the bindings there.
    std::vector<std::string> errors;
    LocalizationStaticText bindings;
    bindings.staticData = LocalizationStaticText::ReadBindings(Engine::Current().contentDirectory(), errors);
    bindings.ApplyLocalization();
}

void GDPRPanel::WireButtons() {
    Wire(acceptButton, [this] { AcceptAndGoPlay(); });
    Wire(manageButton, [this] { MoveToPage(1); });
    Wire(backButton, [this] { MoveToPage(0); });
    Wire(privacyButton, [this] {
        const auto* settings = Engine::Current().Service<NetworkSettings>();
        // The panel's own address wins over the settings; with neither, GoToWeb gets an empty
        // string and opens nothing.
        GoToWeb(!privacyPolicyUrl.empty() ? privacyPolicyUrl : settings ? settings->privacyPolicyUrl : "");
    });
    Wire(nextButton, [this] { MoveToPage(2); });
    Wire(confirmButton, [this] { CheckAccept(); });
    Wire(settingsBackButton, [this] { MoveToPage(1); });
    Wire(understandButton, [this] { NotAcceptAndGoPlay(); });
    Wire(fixSettingsButton, [this] { MoveToPage(2); });
    WireToggle(analyticsToggle);
    WireToggle(adsToggle);
}

void GDPRPanel::MoveToPage(int num) {
    currentPageIndex = num;
    // Pages are numbered by their position in the vector. Null entries are skipped, and a num
    // outside the range leaves every page inactive.
    for (std::size_t i = 0; i < pages.size(); ++i)
        if (pages[i]) pages[i]->SetActive(static_cast<int>(i) == num);
    if (num != 2) return;
    // The settings page always shows what was stored, not the last unsaved state.
    PreferenceStore& store = Engine::Current().preferences();
    if (analyticsToggle) analyticsToggle->SetIsOn(store.GetInt(kAnalyticsKey, 1) == 1);
    if (adsToggle) adsToggle->SetIsOn(store.GetInt(kAdsKey, 1) == 1);
}

void GDPRPanel::GoToWeb(const std::string& url) {
    if (url.empty()) return;
    Engine::Current().device().OpenUrl(url);
}

void GDPRPanel::CheckAccept() {
    // A missing toggle counts as on, here and in StoreToggles. With analytics on and ads off the
    // player is sent to page 3, and nothing has been stored yet.
    bool analyticsOn = !analyticsToggle || analyticsToggle->isOn;
    bool adsOn = !adsToggle || adsToggle->isOn;
    if (analyticsOn && adsOn)
        AcceptAndGoPlay();
    else
        MoveToPage(3);
}

void GDPRPanel::StoreToggles() {
    PreferenceStore& store = Engine::Current().preferences();
    store.SetInt(kAnalyticsKey, !analyticsToggle || analyticsToggle->isOn ? 1 : 0);
    store.SetInt(kAdsKey, !adsToggle || adsToggle->isOn ? 1 : 0);
}

void GDPRPanel::AcceptAndGoPlay() {
    StoreToggles();
    if (GDPRManager* manager = GDPRManager::Find()) manager->GDPRAccept();
    if (GDPRManagerInGame* inGame = GDPRManagerInGame::Find()) inGame->GDPRAccept();
}

void GDPRPanel::NotAcceptAndGoPlay() {
    // The toggles must be stored first, because ConsentForwarding::Decline reads them back from
    // the preferences. With analytics on and ads off, 1 and 0 are stored; Decline then passes
    // false to the ads consent and skips the MyAttribution call.
    StoreToggles();
    if (GDPRManager* manager = GDPRManager::Find()) manager->GDPRNotAccept();
    if (GDPRManagerInGame* inGame = GDPRManagerInGame::Find()) inGame->GDPRNotAccept();
}

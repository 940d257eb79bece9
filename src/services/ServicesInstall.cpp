/*
 * Hooks the services into the app: component types, event recorders, network settings, script
 * state and content checks. InstallServices is the entry point and calls the narrower functions,
 * which can also be used on their own. The script callbacks look up the current engine when they
 * run instead of capturing one, so they report live values.
 */
#include "services/ServicesInstall.h"

#include <memory>

#include "game/base/SaveKeys.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "platform/engine/NotificationCenter.h"
#include "platform/widgets/Button.h"
#include "platform/sdk/JsonLinesAnalyticsSdk.h"
#include "platform/sdk/JsonLinesAttributionSdk.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/widgets/Toggle.h"
#include "services/ContactUsManager.h"
#include "services/GDPRManager.h"
#include "services/GDPRManagerInGame.h"
#include "services/GDPRPanel.h"
#include "services/GDPRWarningBanner.h"
#include "services/GoToWebButton.h"
#include "services/InternetState.h"
#include "services/MyAnalytics.h"
#include "services/MyAttribution.h"
#include "services/MyInstallTracker.h"
#include "services/MyNotifications.h"
#include "services/NetworkSettings.h"

namespace {
using Json = nlohmann::json;

std::string ConsentState() {
    // The stored value is 1 for accepted and -1 for declined. A missing key reads as 0, which
    // counts as undecided, like every other value.
    int accepted = Engine::Current().preferences().GetInt(GDPRManager::kAcceptedKey, 0);
    return accepted == 1 ? "accepted" : accepted == -1 ? "declined" : "undecided";
}

// Either copy of the consent panel on screen: the loading screen's or the game's.
bool ConsentPanelShown() {
    // One active panel is enough, so the search stops at the first; with no panel at all the
    // answer is false.
    for (GDPRPanel* panel : Engine::Current().FindObjectsOfType<GDPRPanel>())
        if (panel->sceneObject().activeInHierarchy()) return true;
    return false;
}

Json PendingReminders() {
    // Starting from an array rather than a null value means that a script sees [] both when
    // nothing is pending and when there is no notification center.
    Json list = Json::array();
    if (auto* center = Engine::Current().Service<NotificationCenter>())
        for (const ScheduledNotification& reminder : center->Pending())
            list.push_back({{"title", reminder.title}, {"fireTime", reminder.fireTime}});
    return list;
}

void InstallScript(ScriptRunner& runner) {
    // The lambda captures nothing and reads everything afresh each time it runs, so a change of
    // consent or connection shows in the next state.
    runner.AddStateProvider([](Json& state) {
        state["consent"] = ConsentState();
        state["consentPanel"] = ConsentPanelShown();
        // The save key doubles as the name of the state field, and a code not yet known appears as
        // an empty string.
        state[SaveKeys::countryCode] = Engine::Current().preferences().GetString(SaveKeys::countryCode, "");
        // This asks the device itself, so the answer does not depend on an InternetState component
        // or on its last frame.
        state["online"] = Engine::Current().device().IsNetworkReachable();
        state["reminders"] = PendingReminders();
    });
}
}  // namespace

void InstallServices(Installer& app) {
    const LaunchOptions& options = app.options();
    RegisterServicesTypes(app.engine().registry());
    ProvideServicesSdks(app.engine());
    // The headless rule and the URL options are resolved once, here. TimeManager looks this object
    // up by its type and, without it, treats the network time as unavailable.
    app.engine().Provide(std::make_unique<NetworkSettings>(
        NetworkSettings::ForRun(options.contentDirectory, options.headless, options.timeUrl, options.geoUrl)));
    app.AddScriptInstaller([](ScriptRunner& runner) { InstallScript(runner); });
    app.AddContentCheck([](const std::filesystem::path& content, std::vector<std::string>& errors) {
        auto found = CheckServicesContent(content);
        // Appending keeps what earlier checks have put in the shared list.
        errors.insert(errors.end(), found.begin(), found.end());
    });
}

// Each Field call pairs a string with a member pointer. The compiler checks the pointer but not
// the string, so renaming a member leaves its registered name unchanged, and a misspelt name such
// as "gdprBackgound" has to match wherever it is used.
void RegisterServicesTypes(ComponentRegistry& registry) {
    registry.Register<MyAnalytics>();
    registry.Register<MyAttribution>();
    registry.Register<MyInstallTracker>();
    registry.Register<GDPRManager>()
        .Field("isDebug", &GDPRManager::isDebug)
        .Field("loadingManager", &GDPRManager::loadingManager)
        .Field("gdprPanel", &GDPRManager::gdprPanel)
        .Field("gdprBackgound", &GDPRManager::gdprBackgound);
    registry.Register<GDPRManagerInGame>().Field("gdprPanel", &GDPRManagerInGame::gdprPanel);
    registry.Register<GDPRWarningBanner>().Field("openGDPRsettingsButton", &GDPRWarningBanner::openGDPRsettingsButton);
    registry.Register<GDPRPanel>()
        .Field("pages", &GDPRPanel::pages)
        .Field("analyticsToggle", &GDPRPanel::analyticsToggle)
        .Field("adsToggle", &GDPRPanel::adsToggle)
        .Field("privacyPolicyUrl", &GDPRPanel::privacyPolicyUrl)
        .Field("acceptButton", &GDPRPanel::acceptButton)
        .Field("manageButton", &GDPRPanel::manageButton)
        .Field("backButton", &GDPRPanel::backButton)
        .Field("privacyButton", &GDPRPanel::privacyButton)
        .Field("nextButton", &GDPRPanel::nextButton)
        .Field("confirmButton", &GDPRPanel::confirmButton)
        .Field("settingsBackButton", &GDPRPanel::settingsBackButton)
        .Field("understandButton", &GDPRPanel::understandButton)
        .Field("fixSettingsButton", &GDPRPanel::fixSettingsButton);
    // Only the intervals are registered; the reminder texts come from their own file when
    // MyNotifications initialises.
    registry.Register<MyNotifications>().Field("intervals", &MyNotifications::intervals);
    registry.Register<InternetState>().Field("isDebugInternet", &InternetState::isDebugInternet);
    registry.Register<ContactUsManager>().Field("email", &ContactUsManager::email).Field("gameName", &ContactUsManager::gameName);
    registry.Register<GoToWebButton>().Field("url", &GoToWebButton::url);
}

void ProvideServicesSdks(Engine& engine) {
    // Headless and desktop runs both record to files, so scripts can read them.
    const auto& data = engine.dataDirectory();
    // The template argument names the interface because that is the type MyAnalytics asks for.
    // Left out, the type would come from the pointer, as it does for NetworkSettings above, and
    // would be the recorder class.
    engine.Provide<AnalyticsSdk>(
        std::make_unique<JsonLinesAnalyticsSdk>(engine, data / JsonLinesAnalyticsSdk::kFileName));
    engine.Provide<AttributionSdk>(
        std::make_unique<JsonLinesAttributionSdk>(engine, data / JsonLinesAttributionSdk::kFileName));
}

std::vector<std::string> CheckServicesContent(const std::filesystem::path& assets) {
    // All three checks run even after a failure, so one pass reports the errors of every settings
    // file.
    std::vector<std::string> errors = MyAttribution::CheckContent(assets);
    // The values returned here and by Load are dropped, since only the errors matter. Read counts
    // from the list's size on entry, so attribution errors already in it do not disturb its
    // result.
    NetworkSettings::Read(assets, errors);
    NotificationData::Load(assets, errors);
    return errors;
}

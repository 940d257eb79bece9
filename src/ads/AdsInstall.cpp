/*
 * Wires rewarded video into the app: the two ad components become loadable with their fields, and
 * the house network is built from the content folder's settings and given to the engine as its
 * AdMediationSdk. The script hooks keep a reference to that same network, so script commands and
 * components act on one object. A command passes through RunAdsCommand, which handles "mode" and
 * "request" itself and leaves the remaining words to RunManualStep; a refusal is false with the
 * reason in error.
 */
#include "ads/AdsInstall.h"

#include <memory>

#include "ads/AdsManager.h"
#include "ads/MyAdsSDK.h"
#include "localization/LocalizationDatabase.h"
#include "platform/engine/Installer.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/HouseAdsSdk.h"
#include "platform/engine/Log.h"
#include "platform/headless/ScriptRunner.h"

namespace {
using Arguments = ScriptRunner::Arguments;

constexpr const char* kUsage =
    "ads mode auto|manual | ads request | ads loaded|load-fail|display-fail|reward|close (manual mode)";

// The manual steps of the house ad network, by script word.
bool RunManualStep(HouseAdsSdk& sdk, const std::string& step, std::string& error) {
    if (step == "loaded") return sdk.CompleteLoad(error);
    if (step == "load-fail") return sdk.FailLoad(error);
    if (step == "display-fail") return sdk.FailDisplay(error);
    if (step == "reward") return sdk.GrantReward(error);
    if (step == "close") return sdk.Close(error);
    error = std::string("unknown ads command \"") + step + "\"; " + kUsage;
    return false;
}

// The verb is words[1], so "ads mode manual" arrives as three words and a bare "ads" gets the
// usage text.
bool RunAdsCommand(HouseAdsSdk& sdk, const Arguments& words, std::string& error) {
    if (words.size() < 2) return (error = kUsage, false);
    const std::string& verb = words[1];
    if (verb == "mode") {
        // The count is tested first, so words[2] is read only when it exists.
        if (words.size() != 3 || (words[2] != "auto" && words[2] != "manual")) return (error = "ads mode auto|manual", false);
        sdk.SetMode(words[2] == "auto" ? HouseAdsSdk::Mode::Auto : HouseAdsSdk::Mode::Manual);
        return true;
    }
    // Takes the game's own route through AdsManager, in either mode. True means only that the
    // request was passed on, not that a video started.
    if (verb == "request") {
        // Stands in for a rewarded button until the game's own are there.
        AdsManager::ShowRewardAds([] { Log::Info("reward granted"); });
        return true;
    }
    if (words.size() != 2) return (error = kUsage, false);
    // Tested before the word itself is looked up, so in auto mode even an unknown word gets the
    // manual mode error.
    if (sdk.mode() != HouseAdsSdk::Mode::Manual)
        return (error = "ads " + verb + " needs manual mode (ads mode manual)", false);
    if (!RunManualStep(sdk, verb, error)) return (error = "ads " + verb + ": " + error, false);
    return true;
}

// The house ad's overlay speaks the player's language.
HouseAdsSdk::OverlayTexts OverlayTextsInLanguage() {
    // The struct's own defaults are the fallback for a key without a text.
    HouseAdsSdk::OverlayTexts texts;
    texts.caption = LocalizationDatabase::TextOr("ADWATCHTOEND", texts.caption);
    texts.countdown = LocalizationDatabase::TextOr("ADREWARDIN", texts.countdown);
    return texts;
}

nlohmann::json AbState() {
    nlohmann::json values = nlohmann::json::object();
    MyAdsSDK::ABValues().ForEach([&](const char* name, std::int32_t value) { values[name] = value; });
    return values;
}

// The lambdas hold the network by reference, so it must outlive the runner's use of them.
void InstallScript(ScriptRunner& runner, HouseAdsSdk& sdk) {
    runner.AddCommand("ads", [&sdk](const Arguments& words, const std::string&, std::string& error) {
        return RunAdsCommand(sdk, words, error);
    });
    runner.AddStateField("adReady", [] { return nlohmann::json(AdsManager::IsRewardAdsReady()); });
    runner.AddStateField("adShowing", [&sdk] { return nlohmann::json(sdk.isShowing()); });
    runner.AddStateField("ab", [] { return AbState(); });
}
}  // namespace

void InstallAds(Installer& app) {
    Engine& engine = app.engine();
    engine.registry()
        .Register<MyAdsSDK>()
        .Field("appKey", &MyAdsSDK::appKey)
        .Field("rewardedAdUnitIdAndroid", &MyAdsSDK::rewardedAdUnitIdAndroid)
        .Field("rewardedAdUnitIdIos", &MyAdsSDK::rewardedAdUnitIdIos)
        .Field("isDebug", &MyAdsSDK::isDebug);
    engine.registry().Register<AdsManager>().Field("isDebug", &AdsManager::isDebug);

    // Desktop and headless runs share the house network; scripts switch it to manual.
    HouseAdsSdk::Options options = HouseAdsSdk::ReadSettings(app.options().contentDirectory);
    // A source given at launch replaces the one from the settings; it has to be set before the
    // network is constructed from these options.
    if (app.options().remoteConfig) options.remote.source = *app.options().remoteConfig;
    auto sdk = std::make_unique<HouseAdsSdk>(engine, options);
    // Taken before the pointer is moved away: the move changes the owner, not the object's
    // address, so the reference stays good for as long as the engine keeps the service.
    HouseAdsSdk& house = *sdk;
    house.SetOverlayTexts(OverlayTextsInLanguage);
    engine.Provide<AdMediationSdk>(std::move(sdk));
    app.AddScriptInstaller([&house](ScriptRunner& runner) { InstallScript(runner, house); });
}

/*
 * Makes the HUD's component types known to the engine and gives script runs a view of what the
 * player sees. InstallUi is the entry point: it registers the types, provides the panels'
 * animation flag names as a service and adds a state provider to the script runner. That provider
 * reads the HUD when it is called, not at installation, so it has to cope with there being no
 * UIManager.
 */
#include "ui/UiInstall.h"

#include <cmath>

#include "platform/engine/Installer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/widgets/PanelMotionFlags.h"
#include "platform/widgets/TextLabel.h"
#include "ui/AnimationController.h"
#include "ui/AnimatorAddon.h"
#include "ui/DelayShow.h"
#include "ui/IdealButton.h"
#include "ui/ImageToParentSize.h"
#include "ui/InverseMask.h"
#include "ui/ObjectOff.h"
#include "ui/PlayAnim.h"
#include "ui/RateGame.h"
#include "ui/RawImageToParentSize.h"
#include "ui/SetValueWithAnim.h"
#include "ui/UIManager.h"

using Json = nlohmann::json;

namespace {
// Widening to double before rounding keeps the output short: 0.333f becomes 0.33, where rounding
// in float would print a tail of digits.
double Hundredths(float value) { return std::round(static_cast<double>(value) * 100.0) / 100.0; }

// What the player reads at a glance: the bars' latest changes and glows, the
// note, the coin counter, the fade between days and the bonus bar.
void AddGlanceState(Json& state, const UIManager& hud) {
    // The order must match the bar indices that UIManager uses, because the loop passes the
    // position as the index.
    static const char* const kBars[] = {"motherMood", "babyHealth", "morality"};
    Json deltas = Json::object(), glows = Json::object();
    for (int bar = 0; bar < 3; ++bar) {
        deltas[kBars[bar]] = hud.BarDelta(bar);
        glows[kBars[bar]] = hud.BarGlow(bar);
    }
    state["barDeltas"] = deltas;
    state["barGlows"] = glows;
    state["moneyDelta"] = hud.moneyDelta();
    state["toast"] = {{"text", hud.toastText()}, {"showing", hud.toastShowing()}};
    state["coinsOnTop"] = hud.coinsOnTop();
    state["dayFade"] = {{"alpha", Hundredths(hud.dayFadeAlpha())}, {"count", hud.dayFadeCount()}};
    state["bonusMarkers"] = {{"count", hud.bonusMarkerCount()}, {"lit", hud.bonusMarkersLit()}};
}

void AddUiState(Json& state) {
    // This flag is static, so it can be reported even without a UIManager.
    state["panelIsOpen"] = UIManager::PanelIsOpen();
    Json open = Json::array();
    // Without a HUD, "openPanels" is still written, as an empty array, while the keys of
    // AddGlanceState are left out altogether.
    if (UIManager::HasInstance())
        for (const std::string& name : UIManager::Get().OpenPanelNames()) open.push_back(name);
    state["openPanels"] = open;
    if (UIManager::HasInstance()) AddGlanceState(state, UIManager::Get());
}

// The small components the layout puts on its objects.
void RegisterPanelHelpers(ComponentRegistry& registry) {
    registry.Register<DelayShow>()
        .Field("go", &DelayShow::go)
        .Field("delay", &DelayShow::delay)
        .Field("shouldOpen", &DelayShow::shouldOpen)
        .Field("isOpen", &DelayShow::isOpen);
    registry.Register<PlayAnim>().Field("parameterName", &PlayAnim::parameterName);
    registry.Register<IdealButton>()
        .Field("isPointerClick", &IdealButton::isPointerClick)
        .Field("isSubmit", &IdealButton::isSubmit)
        .Field("isPointerDown", &IdealButton::isPointerDown)
        .Field("isPointerUp", &IdealButton::isPointerUp)
        .Field("isPointerEnter", &IdealButton::isPointerEnter)
        .Field("isPointerExit", &IdealButton::isPointerExit)
        .Field("isSelect", &IdealButton::isSelect)
        .Field("isDeselect", &IdealButton::isDeselect);
    // Registered without fields, so the registry knows the type but none of its members.
    registry.Register<ObjectOff>();
    registry.Register<AnimatorAddon>();
    registry.Register<AnimationController>()
        .Field("levelAnimator", &AnimationController::levelAnimator)
        .Field("levelTr", &AnimationController::levelTr);
    registry.Register<ImageToParentSize>();
    registry.Register<RawImageToParentSize>();
    registry.Register<InverseMask>().Field("targetImage", &InverseMask::targetImage);
}
}  // namespace

void RegisterUiTypes(ComponentRegistry& registry) {
    // Only isDebug is exposed; the colours and sprite names of UIManager are not registered here
    // as fields.
    registry.Register<UIManager>().Field("isDebug", &UIManager::isDebug);
    registry.Register<RateGame>()
        .Field("googlePlayBundleID", &RateGame::googlePlayBundleID)
        .Field("minStarsToSend", &RateGame::minStarsToSend);
    registry.Register<SetValueWithAnim>()
        .Field("valueName", &SetValueWithAnim::valueName)
        .Field("valueText", &SetValueWithAnim::valueText)
        .Field("animSpeed", &SetValueWithAnim::animSpeed);
    RegisterPanelHelpers(registry);
}

// The first entry lists the alternative flags for "shown", the same two that
// UIManager::OpenPanelNames goes by. The names must match the ones set on the animators, such as
// "IsShow" in UiFactory::ShowHide.
PanelMotionFlags GamePanelMotionFlags() { return {{"IsShow", "IsShowX3"}, "IsPlus", "IsMinus", "IsScale"}; }

void InstallUi(Installer& app) {
    RegisterUiTypes(app.engine().registry());
    // The engine takes ownership of the flags through the unique_ptr.
    app.engine().Provide(std::make_unique<PanelMotionFlags>(GamePanelMotionFlags()));
    app.AddScriptInstaller([](ScriptRunner& runner) { runner.AddStateProvider(AddUiState); });
}

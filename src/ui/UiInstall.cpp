#include "ui/UiInstall.h"

#include "platform/engine/Installer.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/widgets/PanelMotionFlags.h"
#include "platform/widgets/TextLabel.h"
#include "ui/RateGame.h"
#include "ui/SetValueWithAnim.h"
#include "ui/UIManager.h"

using Json = nlohmann::json;

namespace {
void AddUiState(Json& state) {
    state["panelIsOpen"] = UIManager::PanelIsOpen();
    Json open = Json::array();
    if (UIManager::HasInstance())
        for (const std::string& name : UIManager::Get().OpenPanelNames()) open.push_back(name);
    state["openPanels"] = open;
}
}  // namespace

void RegisterUiTypes(ComponentRegistry& registry) {
    registry.Register<UIManager>().Field("isDebug", &UIManager::isDebug);
    registry.Register<RateGame>()
        .Field("googlePlayBundleID", &RateGame::googlePlayBundleID)
        .Field("minStarsToSend", &RateGame::minStarsToSend);
    registry.Register<SetValueWithAnim>()
        .Field("valueName", &SetValueWithAnim::valueName)
        .Field("valueText", &SetValueWithAnim::valueText)
        .Field("animSpeed", &SetValueWithAnim::animSpeed);
}

PanelMotionFlags GamePanelMotionFlags() { return {{"IsShow", "IsShowX3"}, "IsPlus", "IsMinus", "IsScale"}; }

void InstallUi(Installer& app) {
    RegisterUiTypes(app.engine().registry());
    app.engine().Provide(std::make_unique<PanelMotionFlags>(GamePanelMotionFlags()));
    app.AddScriptInstaller([](ScriptRunner& runner) { runner.AddStateProvider(AddUiState); });
}

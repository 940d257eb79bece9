#include "ui/StartPanel.h"

#include "game/Level.h"
#include "game/LevelManager.h"
#include "home/UpgradeLocationsManager.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "ui/ProgressTrimesterPanel.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"
#include "ui/camera/CameraController.h"

void StartPanel::BuildLayout() {
    // No shade: the level shows behind the start screen.
    SceneObject& panel = sceneObject();
    UiFactory::Label(panel, "TitleText", {90, 300, 900, 140}, "LULLANOX", 110, UiPalette::rose, true);
    SceneObject& strip = UiFactory::Panel(panel, "TrimesterPanel", {30, 1180, 1020, 180}, UiPalette::cream, 90).sceneObject();
    trimesterPanel = strip.AddComponent<ProgressTrimesterPanel>();
    UiFactory::Label(panel, "TapToPlayText", {90, 1420, 900, 80}, "TAP TO PLAY", 48, UiPalette::plum, true);
    startButton = &UiFactory::MakeButton(panel, "StartButton", {240, 1540, 600, 170}, ButtonStyle::Primary);
    UiFactory::Icon(startButton->sceneObject(), "PlayIcon", {50, 40, 90, 90}, "play");
    UiFactory::Caption(panel, *startButton, "PLAY", ButtonStyle::Primary, 120);
    BuildUpgradeButton(panel);
}

void StartPanel::BuildUpgradeButton(SceneObject& panel) {
    toUpgradeLocationsModeButton = &UiFactory::MakeButton(panel, "ToUpgradeButton", {40, 1550, 180, 180},
                                                          ButtonStyle::Secondary);
    SceneObject& button = toUpgradeLocationsModeButton->sceneObject();
    UiFactory::Icon(button, "HomeIcon", {40, 30, 100, 100}, "home", UiPalette::plum);
    UiFactory::Label(button, "ToUpgradeButtonText", {0, 124, 180, 50}, "UPGRADE", 30, UiPalette::plum, true);
    Image& badge = UiFactory::Panel(panel, "UpgradeNotifi", {176, 1536, 60, 60}, UiPalette::coral, 30);
    badge.raycastTarget = false;
    UiFactory::Label(badge.sceneObject(), "UpgradeNotifiText", {0, 0, 60, 60}, "!", 44, UiPalette::white, true);
    notifi = &badge.sceneObject();
}

void StartPanel::ToUpgradeMode() {
    HidePanel();
    if (CameraController* camera = CameraController::Instance()) camera->ToUpgrade();
    UIManager::Instance()->ShowUpgradeLocationPanel();
    if (UpgradeLocationsManager* locations = UpgradeLocationsManager::Instance()) locations->SetLocation(0);
}

void StartPanel::InitButtons() {
    startButton->onClick.RemoveAllListeners();
    startButton->onClick.AddListener([this] { Play(); });
    toUpgradeLocationsModeButton->onClick.RemoveAllListeners();
    toUpgradeLocationsModeButton->onClick.AddListener([this] { ToUpgradeMode(); });
}

void StartPanel::UpdateInfo() {
    UIManager* hud = UIManager::Instance();
    hud->HideBarsPanel();
    hud->HideCoinsPanel();
    hud->HideProgressBarPanel();
    hud->ShowSettingsButton();
    notifi->SetActive(false);
    if (UpgradeLocationsManager* locations = UpgradeLocationsManager::Instance())
        notifi->SetActive(locations->IsCanBuyNewUgprade());
    trimesterPanel->UpdateProgressBar();
}

void StartPanel::HidePanel() {
    UIManager::Instance()->HideSettingsButton();
    PanelBase::HidePanel();
}

void StartPanel::ShowBars() {
    UIManager* hud = UIManager::Instance();
    hud->ShowBarsPanel();
    hud->ShowCoinsPanel();
    hud->ShowProgressBarPanel();
}

void StartPanel::Play() {
    HidePanel();
    ShowBars();
    Level* level = LevelManager::Instance()->currentLevel;
    if (!level) {
        Log::Error("The start panel has no level to start");
        return;
    }
    level->StartLevel();
}

#include "ui/StartPanel.h"

#include "game/Level.h"
#include "game/LevelManager.h"
#include "home/UpgradeLocationsManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/Log.h"
#include "ui/ProgressTrimesterPanel.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"
#include "ui/camera/CameraController.h"

void StartPanel::BuildLayout() {
    // No shade: the level shows behind the start screen.
    SceneObject& panel = sceneObject();
    UiFactory::Label(panel, "TitleText", {90, 300, 900, 140}, "TENDRELL", 110, Palette::rose, true);
    SceneObject& strip = UiFactory::Panel(panel, "TrimesterPanel", {30, 1180, 1020, 180}, Palette::cream, 90).sceneObject();
    trimesterPanel = strip.AddComponent<ProgressTrimesterPanel>();
    // The words invite a tap, so they play as the button does.
    tapToPlayButton = &UiFactory::MakeButton(panel, "TapToPlayButton", {90, 1400, 900, 120}, ButtonStyle::Quiet);
    tapToPlayButton->sceneObject().GetComponent<Image>()->color = glm::vec4(0.0f);
    UiFactory::Label(panel, "TapToPlayText", {90, 1420, 900, 80}, "TAP TO PLAY", 48, Palette::plum, true);
    startButton = &UiFactory::MakeButton(panel, "StartButton", {240, 1540, 600, 170}, ButtonStyle::Primary);
    UiFactory::Icon(startButton->sceneObject(), "PlayIcon", {50, 40, 90, 90}, "play");
    UiFactory::Caption(panel, *startButton, "PLAY", ButtonStyle::Primary, 120);
    // The left half of the row below play; the right half is kept for the room upgrades.
    toDressModeButton = &UiFactory::MakeButton(panel, "DressButton", {60, 1750, 460, 130}, ButtonStyle::Secondary);
    UiFactory::Icon(toDressModeButton->sceneObject(), "DressIcon", {30, 25, 80, 80}, "shop", Palette::rose);
    UiFactory::Caption(panel, *toDressModeButton, "WARDROBE", ButtonStyle::Secondary, 100);
    BuildUpgradeButton(panel);
}

void StartPanel::BuildUpgradeButton(SceneObject& panel) {
    toUpgradeLocationsModeButton = &UiFactory::MakeButton(panel, "ToUpgradeButton", {40, 1550, 180, 180},
                                                          ButtonStyle::Secondary);
    SceneObject& button = toUpgradeLocationsModeButton->sceneObject();
    UiFactory::Icon(button, "HomeIcon", {40, 30, 100, 100}, "home", Palette::plum);
    UiFactory::Label(button, "ToUpgradeButtonText", {0, 124, 180, 50}, "UPGRADE", 30, Palette::plum, true);
    Image& badge = UiFactory::Panel(panel, "UpgradeNotifi", {176, 1536, 60, 60}, Palette::coral, 30);
    badge.raycastTarget = false;
    UiFactory::Label(badge.sceneObject(), "UpgradeNotifiText", {0, 0, 60, 60}, "!", 44, Palette::white, true);
    notifi = &badge.sceneObject();
}

void StartPanel::ToUpgradeMode() {
    HidePanel();
    if (CameraController* camera = CameraController::Find()) camera->ToUpgrade();
    UIManager::Get().ShowUpgradeLocationPanel();
    if (UpgradeLocationsManager* locations = UpgradeLocationsManager::Find()) locations->SetLocation(0);
}

void StartPanel::InitButtons() {
    startButton->onClick.RemoveAllListeners();
    startButton->onClick.AddListener([this] { Play(); });
    tapToPlayButton->onClick.RemoveAllListeners();
    tapToPlayButton->onClick.AddListener([this] { Play(); });
    toDressModeButton->onClick.RemoveAllListeners();
    toDressModeButton->onClick.AddListener([this] { ToDressMode(); });
    toUpgradeLocationsModeButton->onClick.RemoveAllListeners();
    toUpgradeLocationsModeButton->onClick.AddListener([this] { ToUpgradeMode(); });
}

void StartPanel::UpdateInfo() {
    UIManager* hud = UIManager::Find();
    hud->HideBarsPanel();
    hud->HideCoinsPanel();
    hud->HideProgressBarPanel();
    hud->ShowSettingsButton();
    notifi->SetActive(false);
    if (UpgradeLocationsManager* locations = UpgradeLocationsManager::Find())
        notifi->SetActive(locations->IsCanBuyNewUgprade());
    trimesterPanel->UpdateProgressBar();
}

void StartPanel::HidePanel() {
    UIManager::Get().HideSettingsButton();
    PanelBase::HidePanel();
}

void StartPanel::ShowBars() {
    UIManager* hud = UIManager::Find();
    hud->ShowBarsPanel();
    hud->ShowCoinsPanel();
    hud->ShowProgressBarPanel();
}

void StartPanel::Play() {
    HidePanel();
    ShowBars();
    Level* level = LevelManager::Get().currentLevel;
    if (!level) {
        Log::Error("The start panel has no level to start");
        return;
    }
    level->StartLevel();
}

void StartPanel::ToDressMode() {
    HidePanel();
    if (CameraController* camera = CameraController::Find()) camera->ToDress();
    UIManager::Get().ShowSkinShopPanel();
}

/*
 * Lays out the start screen and hands over from it to the level. UpdateInfo puts the play HUD
 * away, shows the settings button and refreshes the trimester strip; Play reverses this by hiding
 * the panel, bringing the HUD back and starting the current level.
 */
#include "ui/StartPanel.h"

#include "game/Level.h"
#include "game/LevelManager.h"
#include "platform/widgets/Button.h"
#include "platform/engine/Log.h"
#include "ui/ProgressTrimesterPanel.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"

void StartPanel::BuildLayout() {
    // No shade: the level shows behind the start screen.
    SceneObject& panel = sceneObject();
    UiFactory::Label(panel, "TitleText", {90, 300, 900, 140}, "LULLANOX", 110, Palette::rose, true);
    SceneObject& strip = UiFactory::Panel(panel, "TrimesterPanel", {30, 1180, 1020, 180}, Palette::cream, 90).sceneObject();
    trimesterPanel = strip.AddComponent<ProgressTrimesterPanel>();
    UiFactory::Label(panel, "TapToPlayText", {90, 1420, 900, 80}, "TAP TO PLAY", 48, Palette::plum, true);
    startButton = &UiFactory::MakeButton(panel, "StartButton", {240, 1540, 600, 170}, ButtonStyle::Primary);
    UiFactory::Icon(startButton->sceneObject(), "PlayIcon", {50, 40, 90, 90}, "play");
    UiFactory::Caption(panel, *startButton, "PLAY", ButtonStyle::Primary, 120);
}

void StartPanel::InitButtons() {
    // Clearing first keeps a repeated InitButtons from starting the level twice on one tap.
    startButton->onClick.RemoveAllListeners();
    startButton->onClick.AddListener([this] { Play(); });
}

void StartPanel::UpdateInfo() {
    UIManager* hud = UIManager::Find();
    hud->HideBarsPanel();
    hud->HideCoinsPanel();
    hud->HideProgressBarPanel();
    hud->ShowSettingsButton();
    trimesterPanel->UpdateProgressBar();
}

// The settings button belongs to this screen but lives in the HUD, so it has to be hidden along
// with the panel.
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
    // The panel is already hidden and the HUD shown by now; with no current level, the error is
    // logged and nothing starts.
    Level* level = LevelManager::Get().currentLevel;
    if (!level) {
        Log::Error("The start panel has no level to start");
        return;
    }
    level->StartLevel();
}

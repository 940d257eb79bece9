#include "ui/GameOverPanel.h"

#include "ads/AdsManager.h"
#include "game/GameManager.h"
#include "platform/widgets/Button.h"
#include "ui/GenericUI.h"
#include "ui/UiFactory.h"

void GameOverPanel::BuildLayout() {
    SceneObject& panel = sceneObject();
    float top = UiFactory::ModalCard(panel, 980);
    UiFactory::Icon(panel, "BrokenHeartIcon", {460, top + 60, 160, 160}, "heart", Palette::coral);
    UiFactory::Label(panel, "TitleText", {120, top + 240, 840, 100}, "FAIL", UiFactory::kTitleSize, Palette::plum, true);
    restartLevelButton = &UiFactory::MakeButton(panel, "RestartLevelButton", {140, top + 400, 800, 150}, ButtonStyle::Reward);
    UiFactory::Icon(restartLevelButton->sceneObject(), "VideoIcon", {40, 30, 90, 90}, "video", Palette::plum);
    UiFactory::Caption(panel, *restartLevelButton, "REVIVE", ButtonStyle::Reward, 110);
    skipLevelButton = &UiFactory::MakeButton(panel, "SkipLevelButton", {140, top + 580, 800, 150}, ButtonStyle::Reward);
    UiFactory::Icon(skipLevelButton->sceneObject(), "VideoIcon", {40, 30, 90, 90}, "video", Palette::plum);
    UiFactory::Caption(panel, *skipLevelButton, "SKIP LEVEL", ButtonStyle::Reward, 110);
    restartWeekButton = &UiFactory::MakeButton(panel, "RestartWeekButton", {140, top + 760, 800, 150}, ButtonStyle::Quiet);
    UiFactory::Icon(restartWeekButton->sceneObject(), "RestartIcon", {40, 30, 90, 90}, "restart", Palette::plum);
    UiFactory::Caption(panel, *restartWeekButton, "RESTART WEEK", ButtonStyle::Quiet, 110);
}

void GameOverPanel::Wire(Button& button, void (GameOverPanel::*action)()) {
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([this, &button, action] {
        GenericUI::LockButton(button, 1.0f, aliveToken());
        (this->*action)();
    });
}

void GameOverPanel::InitButtons() {
    Wire(*restartLevelButton, &GameOverPanel::RestartLevel);
    Wire(*restartWeekButton, &GameOverPanel::RestartWeek);
    Wire(*skipLevelButton, &GameOverPanel::SkipLevel);
}

void GameOverPanel::OnFrame() {
    if (panelIsOpen) UpdateInfo();
}

void GameOverPanel::UpdateInfo() {
    bool ready = AdsManager::IsRewardAdsReady();
    restartLevelButton->interactable = ready;
    skipLevelButton->interactable = ready;
}

void GameOverPanel::RestartLevel() {
    GameManager::Get().RestartLevel(WhileAlive([this] { HidePanel(); }));
}

void GameOverPanel::RestartWeek() {
    HidePanel();
    GameManager::Get().RestartWeek();
}

void GameOverPanel::SkipLevel() {
    GameManager::Get().SkipLevel(WhileAlive([this] { HidePanel(); }));
}

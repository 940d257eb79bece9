#include "ui/OfferRestartGamePanel.h"

#include "content/Chapter2Manager.h"
#include "game/GameManager.h"
#include "platform/widgets/Button.h"
#include "ui/UiFactory.h"

void OfferRestartGamePanel::BuildLayout() {
    SceneObject& panel = sceneObject();
    float top = UiFactory::ModalCard(panel, 940);
    UiFactory::Icon(panel, "HomeIcon", {460, top + 60, 160, 160}, "home", Palette::rose);
    UiFactory::Label(panel, "InfoText", {120, top + 250, 840, 260}, "THERE IS NO MORE STORY FOR NOW", 52,
                     Palette::plum, true);
    restartGame = &UiFactory::MakeButton(panel, "RestartGame", {140, top + 560, 800, 150}, ButtonStyle::Primary);
    UiFactory::Caption(panel, *restartGame, "RESTART GAME", ButtonStyle::Primary).sceneObject().SetName(
        "RestartGameButtonText");
    chapter2 = &UiFactory::MakeButton(panel, "Chapter2Button", {140, top + 740, 800, 150}, ButtonStyle::Secondary);
    UiFactory::Caption(panel, *chapter2, "CHAPTER 2", ButtonStyle::Secondary);
}

void OfferRestartGamePanel::InitButtons() {
    restartGame->onClick.RemoveAllListeners();
    restartGame->onClick.AddListener([this] {
        HidePanel();
        GameManager::Get().OnClick_EndOfTalk();
    });
    chapter2->onClick.RemoveAllListeners();
    chapter2->onClick.AddListener([this] {
        HidePanel();
        Chapter2Manager::OpenLoaderScreen();
    });
}

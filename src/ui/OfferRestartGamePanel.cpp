/*
 * Builds a modal card with one message and one button, whose tap closes the window and then hands
 * over to the game manager. PanelBase::OnCreate runs BuildLayout before InitButtons, so
 * restartGame is set by the time it is wired.
 */
#include "ui/OfferRestartGamePanel.h"

#include "game/GameManager.h"
#include "platform/widgets/Button.h"
#include "ui/UiFactory.h"

void OfferRestartGamePanel::BuildLayout() {
    SceneObject& panel = sceneObject();
    float top = UiFactory::ModalCard(panel, 760);
    UiFactory::Icon(panel, "HomeIcon", {460, top + 60, 160, 160}, "home", Palette::rose);
    UiFactory::Label(panel, "InfoText", {120, top + 250, 840, 260}, "THERE IS NO MORE STORY FOR NOW", 52,
                     Palette::plum, true);
    restartGame = &UiFactory::MakeButton(panel, "RestartGame", {140, top + 560, 800, 150}, ButtonStyle::Primary);
    UiFactory::Caption(panel, *restartGame, "RESTART GAME", ButtonStyle::Primary).sceneObject().SetName(
        "RestartGameButtonText");
}

void OfferRestartGamePanel::InitButtons() {
    // Clearing first keeps a repeated call from making one tap fire twice.
    restartGame->onClick.RemoveAllListeners();
    restartGame->onClick.AddListener([this] {
        HidePanel();
        GameManager::Get().OnClick_EndOfTalk();
    });
}

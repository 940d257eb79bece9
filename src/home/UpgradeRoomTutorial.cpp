/*
 * Shows a hint over the start panel and follows the player into upgrade mode and out again.
 * StartTutorial shows the overlay and listens to two buttons: the upgrade button hides the hint,
 * the back button completes the tutorial. The back listener's id doubles as the showing state, so
 * it is cleared only on completion. The finished state is kept in the preferences under kKey.
 */
#include "home/UpgradeRoomTutorial.h"

#include <glm/gtc/quaternion.hpp>
#include "game/base/CoroutineActions.h"
#include "game/TutorialsManager.h"
#include "home/HomeTexts.h"
#include "home/UpgradeLocationPanel.h"
#include "platform/engine/SceneObject.h"

#include "platform/engine/Engine.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"
#include "ui/StartPanel.h"
#include "ui/UIManager.h"
#include "ui/UiFactory.h"

namespace {
PreferenceStore& Store() { return Engine::Current().preferences(); }
}  // namespace

void UpgradeRoomTutorial::OnCreate() {
    // A panel that is already set is kept; the layout is built only without one.
    if (!tutrPanel) BuildLayout();
    tutrPanel->SetActive(false);
    // The first tutorial to register keeps the manager's place.
    if (TutorialsManager* manager = TutorialsManager::Find(); manager && !manager->upgradeRoomTutorial)
        manager->upgradeRoomTutorial = this;
}

void UpgradeRoomTutorial::BuildLayout() {
    // The start panel's upgrade button sits at the bottom left; the hint points down at it and takes no taps.
    SceneObject& panel = UiFactory::Fill(sceneObject(), "UpgradeRoomTutorialPanel");
    Image& bubble = UiFactory::Panel(panel, "TutorialBubble", {40, 1230, 620, 150}, Palette::plum, 60);
    // Without this the bubble would catch taps meant for what lies below it.
    bubble.raycastTarget = false;
    UiFactory::Label(bubble.sceneObject(), "TutorialText", {20, 0, 580, 150}, "LET'S UPGRADE THE ROOM!", 44,
                     Palette::white, true);
    Image& hand = UiFactory::Icon(panel, "TutorialHand", {80, 1390, 110, 110}, "play", Palette::gold);
    hand.sceneObject().transform().localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    tutrPanel = &panel;
}

// Fills only pointers that are still null, so it can run again when the panels were not there the
// first time.
void UpgradeRoomTutorial::Bind() {
    UIManager* hud = UIManager::Find();
    if (!upgradeRoomButton && hud && hud->startPanel()) upgradeRoomButton = hud->startPanel()->toUpgradeLocationsModeButton;
    if (!backButton && hud && hud->upgradeLocationPanel) backButton = hud->upgradeLocationPanel->backButton;
}

void UpgradeRoomTutorial::OnFirstFrame() {
    tutrComplete = Store().GetInt(kKey, 0) == 1;
    Bind();
}

void UpgradeRoomTutorial::StartTutorial() {
    if (Store().GetInt(kKey, 0) == 1) {
        tutrComplete = true;
        return;
    }
    Bind();
    // Without both buttons the hint could not be finished, so it stays hidden; nothing is stored
    // and a later call tries again.
    if (!upgradeRoomButton || !backButton) return;
    tutrPanel->SetActive(true);
    // The text set in the layout is a placeholder until here, where the text for the key replaces
    // it.
    if (auto* text = tutrPanel->FindDescendant("TutorialText"))
        text->GetComponent<TextLabel>()->text = HomeTexts::Text("LETSUPGRADETHEROOM");
    // Dropping the earlier listener first keeps a second start from answering one press twice.
    upgradeRoomButton->onClick.RemoveListener(upgradeListener_);
    upgradeListener_ = upgradeRoomButton->onClick.AddListener([this] {
        // Only the overlay goes away here; isShowing stays true until the back button is pressed.
        tutrPanel->SetActive(false);
        // The button's own press has already switched to upgrade mode; switching again would pulse twice.
        UIManager* hud = UIManager::Find();
        if (hud && hud->upgradeLocationPanel && !hud->upgradeLocationPanel->isOpen()) hud->startPanel()->ToUpgradeMode();
    });
    backButton->onClick.RemoveListener(backListener_);
    backListener_ = backButton->onClick.AddListener([this] { CompleteTutr(); });
}

void UpgradeRoomTutorial::CompleteTutr() {
    tutrComplete = true;
    // The flag in memory is set at once, the stored one a second later. The action captures
    // nothing, so it does not need this object to be alive by then.
    CoroutineActions::ExecuteAction(1.0f, [] { Engine::Current().preferences().SetInt(kKey, 1); });
    if (backButton) backButton->onClick.RemoveListener(backListener_);
    // Zero stands for no listener and makes isShowing false.
    backListener_ = 0;
}

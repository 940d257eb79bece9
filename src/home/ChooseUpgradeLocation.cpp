/*
 * Turns a press on one of five location buttons into a recolouring of the whole row and a change
 * of the shown location. OnFirstFrame wires each button to Press with its number; Press paints the
 * row, hands the number to UpgradeLocationsManager and then notifies the panel.
 */
#include "home/ChooseUpgradeLocation.h"

#include "home/UpgradeLocationPanel.h"
#include "home/UpgradeLocationsManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"

void ChooseUpgradeLocation::OnFirstFrame() {
    panel_ = sceneObject().GetComponent<UpgradeLocationPanel>();
    for (int location = 0; location < 5; ++location) {
        Button* button = ButtonOf(location);
        if (!button) continue;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this, location] { Press(location); });
    }
}

// Car is 3 and kitchen is 4, and LooksOf must keep the same numbering. Other numbers yield null,
// which both callers skip.
Button* ChooseUpgradeLocation::ButtonOf(int location) const {
    switch (location) {
        case 0:
            return livingChooseButton;
        case 1:
            return bedroomChooseButton;
        case 2:
            return bathroomChooseButton;
        case 3:
            return carChooseButton;
        case 4:
            return kitchenButton;
    }
    return nullptr;
}

const ChooseUpgradeLocation::Looks& ChooseUpgradeLocation::LooksOf(int location) const {
    switch (location) {
        case 1:
            return bedroomSprites;
        case 2:
            return bathroomSprites;
        case 3:
            return carSprites;
        case 4:
            return kitchenSprites;
    }
    return livingSprites;
}

void ChooseUpgradeLocation::Press(int location) {
    for (int k = 0; k < 5; ++k)
        if (Button* button = ButtonOf(k))
            if (auto* image = button->sceneObject().GetComponent<Image>())
                image->color = LooksOf(k)[k == location ? 1 : 0];
    // ChangeLocation is given no number, so the manager is told first.
    if (UpgradeLocationsManager* manager = UpgradeLocationsManager::Find()) manager->SetLocation(location);
    // UpdateInfo can reach Press before the first frame has set panel_.
    if (!panel_) panel_ = sceneObject().GetComponent<UpgradeLocationPanel>();
    if (panel_) panel_->ChangeLocation();
}

/*
 * Builds the widgets of one style cell and keeps pointers to the parts that the upgrade panel
 * updates later. Text and picture start empty, and UpgradeLocationPanel fills them in.
 */
#include "home/StyleUpgradeUI.h"

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UiFactory.h"

void StyleUpgradeUI::Build() {
    SceneObject& cell = sceneObject();
    // The frame reaches 10 units past the cell on each side: 330 by 360 around 310 by 340.
    Image& frame = UiFactory::Panel(cell, "SelectedFrame", {-10, -10, kWidth + 20, kHeight + 20}, Palette::rose, 52);
    frame.raycastTarget = false;
    currentSelectedFrame = &frame.sceneObject();
    selectButton = &UiFactory::MakeButton(cell, "SelectButton", {0, 0, kWidth, kHeight}, ButtonStyle::Quiet);
    selectButton->sceneObject().GetComponent<Image>()->color = Palette::white;
    styleImage = &UiFactory::Icon(cell, "StyleImage", {45, 16, 220, 220}, "");
    styleText = &UiFactory::Label(cell, "StyleText", {10, 236, kWidth - 20, 56}, "", 40, Palette::plum, true);
    for (int j = 0; j < 3; ++j) {
        // The pips start at x = 80, 140 and 200, which leaves gaps of 24.
        Rect pip{static_cast<float>(80 + j * 60), 292, 36, 36};
        UiFactory::Panel(cell, "PipSlot" + std::to_string(j), pip, Palette::track, 18).raycastTarget = false;
        Image& lit = UiFactory::Panel(cell, "Pip" + std::to_string(j), pip, Palette::gold, 18);
        lit.raycastTarget = false;
        // Only the lit pip is kept for switching; the slot at the same place stays visible when it
        // is off.
        upgradeIndicators.push_back(&lit.sceneObject());
    }
}

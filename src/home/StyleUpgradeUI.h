#pragma once

#include <vector>

#include "platform/engine/Component.h"

class Button;
class Image;
class SceneObject;
class TextLabel;

// One style cell of the upgrade panel: the style's picture and name, a pip
// per reached level and the frame of the chosen cell.
class StyleUpgradeUI : public Component {
    TENDRELL_COMPONENT(StyleUpgradeUI)
public:
    static constexpr float kWidth = 310.0f;
    static constexpr float kHeight = 340.0f;

    Button* selectButton = nullptr;
    Image* styleImage = nullptr;
    TextLabel* styleText = nullptr;
    std::vector<SceneObject*> upgradeIndicators;
    SceneObject* currentSelectedFrame = nullptr;

    // Builds the cell's widgets under its object.
    void Build();
};

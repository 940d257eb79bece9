#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

// A rectangle on the 1080 x 1920 portrait reference canvas, y pointing down.
// Anchors are fractions of the parent rectangle; offsets are reference pixels
// added to the anchored corners (as in most UI layout systems).
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    bool Contains(glm::vec2 point) const {
        return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
    }
    glm::vec2 Centre() const { return {x + width * 0.5f, y + height * 0.5f}; }
};

class UiRect : public Component {
    TENDRELL_COMPONENT(UiRect)
public:
    static constexpr float kCanvasWidth = 1080.0f;
    static constexpr float kCanvasHeight = 1920.0f;

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 offsetMin{-50.0f, -50.0f};
    glm::vec2 offsetMax{50.0f, 50.0f};

    // The rectangle in canvas pixels, through the chain of parent rectangles.
    Rect CanvasRect() const;
    void SetCenterSize(glm::vec2 center, glm::vec2 size);
    void Stretch(float inset = 0.0f);
};

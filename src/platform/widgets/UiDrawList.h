#pragma once

#include <cstdint>
#include <vector>
#include <glm/glm.hpp>

#include "platform/widgets/UiRect.h"

class Button;
class Component;
class Engine;
class PanelMotion;
class PointerEvents;
class SceneObject;
class Slider;
class TextInput;
class Toggle;

// MaskBegin and MaskEnd enclose what a mask's object draws below it.
enum class UiItemKind { Image, Text, TextInput, Toggle, Slider, Particles, ButtonArea, MaskBegin, MaskEnd };

// One thing the interface draws (or a button's clickable area), with the
// look its ancestors give it this frame.
struct UiDrawItem {
    UiItemKind kind = UiItemKind::Image;
    SceneObject* object = nullptr;
    Component* component = nullptr;
    Rect rect;                 // canvas pixels, after motion
    glm::vec2 scale{1.0f};     // of the motion and the transforms above
    float alpha = 1.0f;
    glm::vec4 flash{0.0f};     // colour mixed in, amount in w
    float shade = 1.0f;        // below 1 while its button is held down
    bool interactive = true;   // false while hidden or fading out
};

// The widget a press reaches.
struct UiHit {
    SceneObject* object = nullptr;
    Button* button = nullptr;
    Toggle* toggle = nullptr;
    Slider* slider = nullptr;
    TextInput* input = nullptr;
    PointerEvents* events = nullptr;  // may come alone, or with a disabled button
    Rect rect;
    explicit operator bool() const { return object != nullptr; }
};

// Every active Canvas tree, flattened in drawing order: canvases by
// sortOrder, then hierarchy order; within a canvas, parents before children.
// Drawing goes front to back through it and hit tests back to front, so
// what is drawn on top is what a press reaches.
class UiDrawList {
public:
    // Motion may be null (nothing is being drawn): flags then apply at once.
    void Build(const Engine& engine, const PanelMotion* motion);
    const std::vector<UiDrawItem>& items() const { return items_; }

    // The topmost widget under a canvas point: an interactable, enabled
    // button, a toggle, a slider or a text input. An image that takes
    // raycasts above it, or a disabled button, blocks the press.
    UiHit HitTest(glm::vec2 canvasPoint) const;
    // The topmost drawn item under the point that takes presses (a widget or
    // an image that takes raycasts), or null.
    const UiDrawItem* TopmostAt(glm::vec2 canvasPoint) const;
    // The clickable area of the button as drawn now, or null when it is not drawn.
    const UiDrawItem* AreaOf(const Button& button) const;
    // Changes whenever anything drawn changes.
    std::uint64_t Hash() const;

private:
    struct Context;
    void Visit(SceneObject& object, const Context& parent, const PanelMotion* motion);

    std::vector<UiDrawItem> items_;
};

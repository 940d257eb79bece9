#pragma once

#include <cstdint>
#include <string>

#include <glm/glm.hpp>

#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Palette.h"
#include "platform/widgets/UiRect.h"

class Animator;
class Button;
class Image;
class SceneObject;

// A colour written as 0xRRGGBBAA.
// The look of a button: its fill and the colour of what sits on it.
enum class ButtonStyle { Primary, Secondary, Reward, Quiet };

// Builds the widget trees of the HUD and the windows in code. Every rectangle
// is given in reference pixels from the top-left corner of the parent's
// rectangle (the canvas is 1080 x 1920, y down).
class UiFactory {
public:
    static constexpr float kRound = 48.0f;       // corner radius of cards and buttons
    static constexpr float kButtonHeight = 132.0f;
    static constexpr float kTextSize = 48.0f;
    static constexpr float kTitleSize = 64.0f;

    // A plain node with a rectangle.
    static SceneObject& Node(SceneObject& parent, const std::string& name, Rect rect);
    // A node that fills its parent.
    static SceneObject& Fill(SceneObject& parent, const std::string& name);
    static Image& Panel(SceneObject& parent, const std::string& name, Rect rect, glm::vec4 colour,
                        float cornerRadius = kRound);
    static TextLabel& Label(SceneObject& parent, const std::string& name, Rect rect, const std::string& text,
                            float fontSize = kTextSize, glm::vec4 colour = Palette::plum, bool bold = false,
                            TextAlignment alignment = TextAlignment::Center);
    // A white icon from assets/sprites/icons, tinted; a missing sprite draws the tint.
    static Image& Icon(SceneObject& parent, const std::string& name, Rect rect, const std::string& icon,
                       glm::vec4 tint = Palette::white);
    static Button& MakeButton(SceneObject& parent, const std::string& name, Rect rect, ButtonStyle style);
    // A button with its caption as a label inside it (named <name>Text).
    static Button& CaptionButton(SceneObject& parent, const std::string& name, Rect rect, const std::string& caption,
                                 ButtonStyle style);
    // The caption of a button as its sibling over the same rectangle, so the
    // static texts reach it as "<Panel>/<name>Text".
    // The insets keep room for icons on the button.
    static TextLabel& Caption(SceneObject& parent, const Button& button, const std::string& caption, ButtonStyle style,
                              float leftInset = 0.0f, float rightInset = 0.0f);
    // A rounded track with a horizontally filled image over it; returns the fill.
    static Image& Bar(SceneObject& parent, const std::string& trackName, const std::string& fillName, Rect rect,
                      glm::vec4 fillColour);
    // The dimmed screen and the card of a modal window, centred on the canvas;
    // returns the card's top. The window's widgets go beside them, in canvas pixels.
    static float ModalCard(SceneObject& panel, float height, glm::vec4 colour = Palette::cream);
    // The animation controller that shows and hides a group ("IsShow"); hidden at first.
    static Animator& ShowHide(SceneObject& object, float stateLength = 0.25f);

    static std::string IconSprite(const std::string& icon) { return "icons/" + icon; }
    static glm::vec4 FillColour(ButtonStyle style);
    static glm::vec4 InkColour(ButtonStyle style);
};

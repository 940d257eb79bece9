/*
 * Creates scene objects under a given parent and fits them with the widgets that the HUD and the
 * windows are made of. Node and Fill make the object and its UiRect, and the other builders put an
 * Image, TextLabel or Button on what those two return, so placement is worked out in one place.
 * Button colours go through FillColour and InkColour, which keeps a caption readable on its own
 * style. No state is kept between calls; the returned references point into the tree below the
 * parent.
 */
#include "ui/UiFactory.h"

#include <algorithm>

#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

SceneObject& UiFactory::Node(SceneObject& parent, const std::string& name, Rect rect) {
    SceneObject& object = *parent.CreateChild(name);
    auto* ui = object.AddComponent<UiRect>();
    // Both anchors sit on one corner of the parent, so the offsets are plain pixels and the node
    // does not stretch with its parent. A rect {60, 380, 960, 1160} gives offsetMin (60, 380) and
    // offsetMax (1020, 1540); Caption reads these offsets back.
    ui->anchorMin = ui->anchorMax = {0.0f, 0.0f};
    ui->offsetMin = {rect.x, rect.y};
    ui->offsetMax = {rect.x + rect.width, rect.y + rect.height};
    return object;
}

SceneObject& UiFactory::Fill(SceneObject& parent, const std::string& name) {
    SceneObject& object = *parent.CreateChild(name);
    object.AddComponent<UiRect>()->Stretch();
    return object;
}

Image& UiFactory::Panel(SceneObject& parent, const std::string& name, Rect rect, glm::vec4 colour, float cornerRadius) {
    auto* image = Node(parent, name, rect).AddComponent<Image>();
    image->color = colour;
    image->cornerRadius = cornerRadius;
    return *image;
}

TextLabel& UiFactory::Label(SceneObject& parent, const std::string& name, Rect rect, const std::string& text,
                            float fontSize, glm::vec4 colour, bool bold, TextAlignment alignment) {
    auto* label = Node(parent, name, rect).AddComponent<TextLabel>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = colour;
    label->bold = bold;
    label->alignment = alignment;
    return *label;
}

Image& UiFactory::Icon(SceneObject& parent, const std::string& name, Rect rect, const std::string& icon, glm::vec4 tint) {
    auto* image = Node(parent, name, rect).AddComponent<Image>();
    image->sprite = IconSprite(icon);
    image->color = tint;
    // An icon takes no pointer hits, so one lying on a button does not catch the press meant for
    // it.
    image->raycastTarget = false;
    return *image;
}

glm::vec4 UiFactory::FillColour(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::Primary: return Palette::rose;
        case ButtonStyle::Secondary: return Palette::peach;
        case ButtonStyle::Reward: return Palette::mint;
        case ButtonStyle::Quiet: return Palette::cream;
    }
    // Reached only by a value outside the four enumerators; it keeps the return value defined.
    return Palette::rose;
}

glm::vec4 UiFactory::InkColour(ButtonStyle style) {
    return style == ButtonStyle::Primary ? Palette::white : Palette::plum;
}

Button& UiFactory::MakeButton(SceneObject& parent, const std::string& name, Rect rect, ButtonStyle style) {
    SceneObject& object = Node(parent, name, rect);
    auto* image = object.AddComponent<Image>();
    image->color = FillColour(style);
    // The radius may not exceed half the height: a button 132 high gets 48, one 80 high gets 40.
    image->cornerRadius = std::min(kRound, rect.height / 2.0f);
    return *object.AddComponent<Button>();
}

Button& UiFactory::CaptionButton(SceneObject& parent, const std::string& name, Rect rect, const std::string& caption,
                                 ButtonStyle style) {
    Button& button = MakeButton(parent, name, rect, style);
    // The label is a child of the button, so its x starts from the button's own edge and not from
    // rect.x. With 24 pixels of padding on each side, a button 800 wide leaves 752 for the text.
    Label(button.sceneObject(), name + "Text", {24, 0, rect.width - 48, rect.height}, caption, kTextSize,
          InkColour(style), true);
    return button;
}

TextLabel& UiFactory::Caption(SceneObject& parent, const Button& button, const std::string& caption, ButtonStyle style,
                              float leftInset, float rightInset) {
    // The offsets read below are relative to the button's parent, so they fit the label only if
    // both have the same parent.
    TENDRELL_ASSERT(button.sceneObject().parent() == &parent, "a caption sits beside its button");
    const UiRect& rect = *button.sceneObject().GetComponent<UiRect>();
    // For a button at x 140, 800 wide, with insets 110 and 300, the label starts at 140 + 110 + 24
    // = 274 and is 800 - 110 - 300 - 48 = 342 wide.
    Rect local{rect.offsetMin.x + leftInset + 24, rect.offsetMin.y, rect.offsetMax.x - rect.offsetMin.x - leftInset - rightInset - 48,
               rect.offsetMax.y - rect.offsetMin.y};
    return Label(parent, button.sceneObject().name() + "Text", local, caption, kTextSize, InkColour(style), true);
}

Image& UiFactory::Bar(SceneObject& parent, const std::string& trackName, const std::string& fillName, Rect rect,
                      glm::vec4 fillColour) {
    Image& track = Panel(parent, trackName, rect, Palette::track, rect.height / 2.0f);
    track.raycastTarget = false;
    // The fill lies 6 pixels inside the track on every side, so the rect must be larger than 12
    // both ways. At height 48 the track's radius is 24 and the fill, 36 high, gets 18, which keeps
    // both ends round.
    Image& fill = Panel(track.sceneObject(), fillName, {6, 6, rect.width - 12, rect.height - 12}, fillColour,
                        (rect.height - 12) / 2.0f);
    fill.fill = ImageFill::Horizontal;
    fill.raycastTarget = false;
    return fill;
}

float UiFactory::ModalCard(SceneObject& panel, float height, glm::vec4 colour) {
    auto* shade = Fill(panel, "Shade").AddComponent<Image>();
    shade->color = Palette::shade;
    // Centres the card: a height of 1160 on the canvas of 1920 gives a top of 380.
    float top = (UiRect::kCanvasHeight - height) / 2.0f;
    Panel(panel, "Window", {60, top, UiRect::kCanvasWidth - 120, height}, colour, 64.0f);
    return top;
}

Animator& UiFactory::ShowHide(SceneObject& object, float stateLength) {
    auto* animator = object.GetComponent<Animator>();
    // An animator already on the object is reused, so a second call adds no other one, but it does
    // set the group back to hidden.
    if (!animator) animator = object.AddComponent<Animator>();
    animator->SetBool("IsShow", false);
    for (const char* state : {"Idle", "Show", "Hide"}) animator->stateLengths[state] = stateLength;
    return *animator;
}

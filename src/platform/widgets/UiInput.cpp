/*
 * Turns pointer, key and text input into clicks, toggles, slider values, typing and widget events.
 * A press is kept in presses_ from PointerDown until PointerUp or PointerCancel, and hit tests
 * build a new draw list each time, so they see the interface as it is now. Listeners run inside
 * these calls and may destroy widgets, so pointers kept between calls are checked with Alive
 * before they are followed. The field being typed in and the selected object are held apart from
 * the presses and outlast them.
 */
#include "platform/widgets/UiInput.h"

#include <algorithm>
#include <cctype>

#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/PanelMotion.h"
#include "platform/widgets/PanelMotionFlags.h"
#include "platform/widgets/PointerEvents.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"

namespace {
// Counts the bytes that do not continue a UTF-8 character (those not of the form 10xxxxxx), so a
// two-byte letter such as é counts once.
std::size_t CodepointCount(const std::string& text) {
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The first characters of text, at most limit of them.
std::string TakeCodepoints(const std::string& text, std::size_t limit) {
    // Stops at the first byte of the character after the limit, so a character is never split.
    // With limit 2, "aéb" is cut at byte 3 and gives "aé".
    std::size_t count = 0, end = 0;
    for (; end < text.size(); ++end) {
        bool starts = (static_cast<unsigned char>(text[end]) & 0xC0) != 0x80;
        if (starts && count++ == limit) break;
    }
    return text.substr(0, end);
}

// Only the name is lowered, so word must already be in lower case.
bool NameMentions(const std::string& name, const std::string& word) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower.find(word) != std::string::npos;
}

// Searches depth first and skips inactive children with all that is below them. The root itself is
// not tested.
Button* FindButtonNamed(SceneObject& root, const std::string& word) {
    for (std::size_t i = 0; i < root.childCount(); ++i) {
        SceneObject& child = *root.GetChild(i);
        if (!child.activeSelf()) continue;
        if (auto* button = child.GetComponent<Button>(); button && NameMentions(child.name(), word)) return button;
        if (Button* deeper = FindButtonNamed(child, word)) return deeper;
    }
    return nullptr;
}
}  // namespace

// Compares addresses only and never follows the pointer, so it may be called with one whose widget
// is already gone.
template <class T>
bool UiInput::Alive(const T* widget) const {
    if (!widget) return false;
    for (T* candidate : engine_.FindObjectsOfType<T>(true))
        if (candidate == widget) return true;
    return false;
}

UiHit UiInput::HitTest(glm::vec2 canvasPoint) const {
    UiDrawList list;
    list.Build(engine_, motion_);
    return list.HitTest(canvasPoint);
}

void UiInput::PointerDown(int pointer, glm::vec2 point) {
    UiHit hit = HitTest(point);
    // Typing ends before the new widget reacts, so onEndEdit listeners run ahead of whatever this
    // press sets off.
    if (focused() && hit.input != focused()) EndTyping();
    Press press;
    // One widget at most takes the press, in this order of preference; pointer events on the same
    // object come in addition.
    if (hit.button) {
        hit.button->pressed = true;
        press.button = hit.button;
    } else if (hit.toggle) {
        press.toggle = hit.toggle;
    } else if (hit.slider) {
        press.slider = hit.slider;
        // The slider jumps to the finger at once, without waiting for a move.
        Slide(*hit.slider, hit.rect, point.x);
    } else if (hit.input) {
        Focus(hit.input, hit.rect);
    }
    // The widget's own look changes first, then its events are told.
    if (hit.events) {
        press.events = hit.events;
        press.inside = true;
        hit.events->onPointerEnter.Invoke();
        hit.events->onPointerDown.Invoke();
    }
    // Also called with null, so a press elsewhere deselects the previous object.
    Select(hit.events);
    presses_[pointer] = press;
}

void UiInput::Select(PointerEvents* events) {
    if (events == selected_) return;
    PointerEvents* previous = Alive(selected_) ? selected_ : nullptr;
    // Set before the listeners run, so one that leads back here sees the new selection. The new
    // object is checked again below because an onDeselect listener may have destroyed it.
    selected_ = events;
    if (previous) previous->onDeselect.Invoke();
    if (events && Alive(events)) events->onSelect.Invoke();
}

// Tells up, then click, then exit, and checks before each one, since the listener before it may
// have destroyed the object.
void UiInput::ReleaseEvents(const Press& press, bool clicked) {
    if (!Alive(press.events)) return;
    press.events->onPointerUp.Invoke();
    if (clicked && Alive(press.events)) press.events->onPointerClick.Invoke();
    if (press.inside && Alive(press.events)) press.events->onPointerExit.Invoke();
}

void UiInput::PointerMove(int pointer, glm::vec2 point) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    Press& press = it->second;
    bool button = Alive(press.button), events = Alive(press.events);
    UiHit hit = button || events ? HitTest(point) : UiHit{};
    // Sliding off the button lifts its pressed look and sliding back restores it; PointerUp
    // decides on the click by its own hit test.
    if (button) press.button->pressed = hit.button == press.button;
    // Acts only when the finger crosses the edge, so enter and exit alternate.
    if (events && (hit.events == press.events) != press.inside) {
        press.inside = !press.inside;
        if (press.inside) press.events->onPointerEnter.Invoke();
        else press.events->onPointerExit.Invoke();
    }
    if (!Alive(press.slider)) return;
    // A held slider follows x even when the finger has left it. Its rectangle is looked up anew
    // because its panel may have moved since the press.
    UiDrawList list;
    list.Build(engine_, motion_);
    for (const UiDrawItem& item : list.items())
        if (item.component == press.slider) Slide(*press.slider, item.rect, point.x);
}

void UiInput::PointerUp(int pointer, glm::vec2 point) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    // Copied and erased before listeners run, so one that calls back into this class finds the
    // press already over.
    Press press = it->second;
    presses_.erase(it);
    UiHit hit = HitTest(point);
    if (Alive(press.button)) {
        press.button->pressed = false;
        if (hit.button == press.button) press.button->Click();
    }
    if (Alive(press.toggle) && hit.toggle == press.toggle) press.toggle->SetIsOn(!press.toggle->isOn);
    ReleaseEvents(press, hit.events == press.events);
}

void UiInput::PointerCancel(int pointer) {
    auto it = presses_.find(pointer);
    if (it == presses_.end()) return;
    Press press = it->second;
    presses_.erase(it);
    // Lifts the pressed look without a click; a slider keeps the value it had reached.
    if (Alive(press.button)) press.button->pressed = false;
    ReleaseEvents(press, false);
}

void UiInput::Slide(Slider& slider, const Rect& rect, float x) {
    // For a slider at x 100 and 400 wide, a finger at 200 gives 0.25, which on a range of 0 to 10
    // sets 2.5. A rectangle without width gives minValue.
    float fraction = rect.width > 0.0f ? std::clamp((x - rect.x) / rect.width, 0.0f, 1.0f) : 0.0f;
    slider.SetValue(slider.minValue + fraction * (slider.maxValue - slider.minValue));
}

// Returns null for a field that was destroyed or disabled, though focused_ may still hold its
// address.
TextInput* UiInput::focused() const {
    if (!Alive(focused_) || !focused_->IsActiveAndEnabled()) return nullptr;
    return focused_;
}

void UiInput::Focus(TextInput* input, const Rect& field) {
    if (focused_ && focused_ != input) EndTyping();
    // Tapping the field already being typed in calls the typing handler again but not onSelect.
    bool fresh = focused() != input;
    focused_ = input;
    input->focused = true;
    composition_.clear();
    if (typingHandler_) typingHandler_(true, field);
    if (fresh) input->onSelect.Invoke();
}

void UiInput::EndTyping() {
    TextInput* input = focused();
    if (input) input->focused = false;
    // Judged by the stored pointer, so the handler hears that typing ended even when the field
    // itself is gone. The field's listener runs last, when the typing state is already cleared.
    bool was = focused_ != nullptr;
    focused_ = nullptr;
    composition_.clear();
    if (was && typingHandler_) typingHandler_(false, Rect{});
    if (input) input->onEndEdit.Invoke(input->text);
}

void UiInput::Type(const std::string& utf8) {
    TextInput* input = focused();
    if (!input) return;
    composition_.clear();
    std::string text = input->text + utf8;
    // A limit of 0 or less means no limit. With limit 5, typing "xyz" after "abcd" leaves "abcdx";
    // once the field is full, the text is unchanged and SetText is not called.
    if (input->characterLimit > 0 && CodepointCount(text) > static_cast<std::size_t>(input->characterLimit))
        text = TakeCodepoints(text, static_cast<std::size_t>(input->characterLimit));
    if (text != input->text) input->SetText(text);
}

void UiInput::Backspace() {
    TextInput* input = focused();
    // While the input method composes, the key is its own.
    if (!input || !composition_.empty() || input->text.empty()) return;
    // Removes the continuation bytes first and then the byte that starts the character, so one key
    // press deletes one whole character.
    std::string text = input->text;
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
    input->SetText(text);
}

// False for a button that is not in the draw list, and while its panel does not take input.
bool UiInput::Clickable(const Button& button) const {
    if (!button.CanBeClicked()) return false;
    UiDrawList list;
    list.Build(engine_, motion_);
    for (const UiDrawItem& item : list.items())
        if (item.component == &button && item.kind == UiItemKind::ButtonArea) return item.interactive;
    return false;
}

bool UiInput::Back() {
    SceneObject* panel = engine_.FindObject("SettingsPanel");
    if (!panel) return false;
    // A panel already told to hide does not use up the key.
    if (auto* animator = panel->GetComponent<Animator>(); animator && !PanelMotion::WantsShown(*animator, PanelMotionFlags::Of(engine_))) return false;
    Button* close = FindButtonNamed(*panel, "close");
    if (!close || !Clickable(*close)) return false;
    close->Click();
    return true;
}

bool UiInput::Answer(int number) {
    switch (number) {
        case 1: return PressFirst({"Option1Button"});
        case 2: return PressFirst({"Option2Button"});
        // The third answer may have either name; the first is tried first.
        case 3: return PressFirst({"Option3Button", "OptionRVButton"});
        default: return false;
    }
}

bool UiInput::Confirm() {
    // Enter that ends typing does nothing more, so it cannot also press a button.
    if (typing()) {
        EndTyping();
        return true;
    }
    // Only an object that listens for it takes Enter from the screen's main button.
    if (Alive(selected_) && selected_->IsActiveAndEnabled() && selected_->onSubmit.ListenerCount() > 0) {
        selected_->onSubmit.Invoke();
        return true;
    }
    return PressFirst({"NextLevelButton", "StartButton", "OkButton", "RewardButton", "ConfirmButton", "ContinueButton"});
}

// The order of names decides, not the drawing order: with NextLevelButton and ConfirmButton both
// shown, Confirm clicks NextLevelButton. A match that cannot be clicked is passed over.
bool UiInput::PressFirst(const std::vector<std::string>& names) {
    UiDrawList list;
    list.Build(engine_, motion_);
    for (const std::string& name : names)
        for (const UiDrawItem& item : list.items()) {
            if (item.kind != UiItemKind::ButtonArea || !item.interactive || item.object->name() != name) continue;
            auto* button = static_cast<Button*>(item.component);
            if (!button->CanBeClicked()) continue;
            button->Click();
            return true;
        }
    return false;
}

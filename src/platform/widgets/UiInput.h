#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>
#include <glm/glm.hpp>

#include "platform/widgets/UiDrawList.h"

class Engine;
class PanelMotion;
class PointerEvents;

// Presses, drags and typing on the interface, in canvas points. A press
// holds a button down (its pressed look) and clicks it when it ends over
// the same button; toggles flip on release, sliders follow the finger, and
// a tapped text field takes the keyboard until Enter or a tap elsewhere.
// Keys reach the buttons a phone player would tap.
class UiInput {
public:
    // Told when typing starts (with the field's canvas rectangle) and ends,
    // so the platform can show its keyboard or input method.
    using TypingHandler = std::function<void(bool typing, const Rect& field)>;

    UiInput(Engine& engine, const PanelMotion* motion) : engine_(engine), motion_(motion) {}
    void SetTypingHandler(TypingHandler handler) { typingHandler_ = std::move(handler); }

    void PointerDown(int pointer, glm::vec2 canvasPoint);
    void PointerMove(int pointer, glm::vec2 canvasPoint);
    void PointerUp(int pointer, glm::vec2 canvasPoint);
    void PointerCancel(int pointer);

    TextInput* focused() const;
    bool typing() const { return focused() != nullptr; }
    // Committed text from the keyboard or input method.
    void Type(const std::string& utf8);
    // Text the input method is still composing, shown at the caret.
    void Compose(const std::string& utf8) { composition_ = utf8; }
    const std::string& composition() const { return composition_; }
    void Backspace();
    void EndTyping();

    // Escape: closes the settings panel when it is open.
    bool Back();
    // Digit keys 1 to 3: the answer buttons.
    bool Answer(int number);
    // Enter or Space: submits to the selected object that listens for it,
    // or else presses the screen's main button.
    bool Confirm();
    // Clicks the first of these buttons that is shown and can be clicked.
    bool PressFirst(const std::vector<std::string>& names);

    // What a press at the point would reach now.
    UiHit HitTest(glm::vec2 canvasPoint) const;
    // How panels move as drawn, or null when nothing is drawn.
    const PanelMotion* motion() const { return motion_; }

private:
    struct Press {
        Button* button = nullptr;
        Toggle* toggle = nullptr;
        Slider* slider = nullptr;
        PointerEvents* events = nullptr;
        bool inside = false;  // of the object with the events
    };
    template <class T>
    bool Alive(const T* widget) const;
    void Focus(TextInput* input, const Rect& field);
    void Slide(Slider& slider, const Rect& rect, float x);
    bool Clickable(const Button& button) const;
    void Select(PointerEvents* events);
    void ReleaseEvents(const Press& press, bool clicked);

    Engine& engine_;
    const PanelMotion* motion_;
    TypingHandler typingHandler_;
    std::map<int, Press> presses_;
    TextInput* focused_ = nullptr;
    PointerEvents* selected_ = nullptr;
    std::string composition_;
};

#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class Button : public Component {
    TENDRELL_COMPONENT(Button)
public:
    Event<> onClick;
    // Runs before onClick on every click; windows rewire onClick, so what
    // every button shares (its tap sound) listens here.
    Event<> onPress;
    bool interactable = true;
    // A press that ends inside the button clicks it; scripts call Click.
    void Click() {
        onPress.Invoke();
        onClick.Invoke();
    }
    bool CanBeClicked() const { return interactable && IsActiveAndEnabled(); }
    bool pressed = false;
};

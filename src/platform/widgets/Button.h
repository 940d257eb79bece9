#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class Button : public Component {
    TENDRELL_COMPONENT(Button)
public:
    Event<> onClick;
    bool interactable = true;
    // A press that ends inside the button clicks it; scripts call Click.
    void Click() { onClick.Invoke(); }
    bool CanBeClicked() const { return interactable && IsActiveAndEnabled(); }
    bool pressed = false;
};

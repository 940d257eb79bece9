#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// The pointer and selection events of an object, raised by the interface
// input whether or not a button on the object is interactable. A press
// enters, goes down and selects; its release goes up, clicks when it ends on
// the same object, and exits. A press that reaches anything else deselects;
// Enter submits to the selected object when something listens for it.
class PointerEvents : public Component {
    TENDRELL_COMPONENT(PointerEvents)
public:
    Event<> onPointerClick;
    Event<> onSubmit;
    Event<> onPointerDown;
    Event<> onPointerUp;
    Event<> onPointerEnter;
    Event<> onPointerExit;
    Event<> onSelect;
    Event<> onDeselect;
};

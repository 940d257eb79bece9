#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

// A button whose every pointer and selection event can raise a list of its
// own, each behind its switch. The events come from the object's pointer
// events (added when it has none), after the button's own look has changed;
// they come whether or not a button on the object is interactable.
class IdealButton : public Component {
    TENDRELL_COMPONENT(IdealButton)
public:
    bool isPointerClick = false;
    Event<> OnPointerClickEvent;
    bool isSubmit = false;
    Event<> OnSubmitEvent;
    bool isPointerDown = false;
    Event<> OnPointerDownEvent;
    bool isPointerUp = false;
    Event<> OnPointerUpEvent;
    bool isPointerEnter = false;
    Event<> OnPointerEnterEvent;
    bool isPointerExit = false;
    Event<> OnPointerExitEvent;
    bool isSelect = false;
    Event<> OnSelectEvent;
    bool isDeselect = false;
    Event<> OnDeselectEvent;

protected:
    void OnCreate() override;
};

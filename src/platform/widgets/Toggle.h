/*
 * Holds an on/off state whose setter tells listeners only when the value differs from the present
 * one.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class Toggle : public Component {
    TENDRELL_COMPONENT(Toggle)
public:
    bool isOn = false;
    Event<bool> onValueChanged;
    void SetIsOn(bool value) {
        if (isOn == value) return;
        isOn = value;
        onValueChanged.Invoke(isOn);
    }
};

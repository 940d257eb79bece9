/*
 * Holds a value and its range; SetValue clamps and notifies, while assigning value directly does
 * neither.
 */
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class Slider : public Component {
    TENDRELL_COMPONENT(Slider)
public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    float value = 0.0f;
    Event<float> onValueChanged;
    void SetValue(float newValue);
};

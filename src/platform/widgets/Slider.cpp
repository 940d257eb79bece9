/*
 * Clamps a slider's new value and notifies listeners only when it changes.
 */
#include "platform/widgets/Slider.h"

#include <algorithm>

void Slider::SetValue(float newValue) {
    // Requires minValue not to exceed maxValue.
    newValue = std::clamp(newValue, minValue, maxValue);
    if (newValue == value) return;
    value = newValue;
    onValueChanged.Invoke(value);
}

#pragma once

#include <string>

#include "platform/engine/Component.h"

class TextLabel;

// A number label that glides to a value of the value cache (the money label
// follows "money"), closing a fixed fraction of the gap per second.
class SetValueWithAnim : public Component {
    TENDRELL_COMPONENT(SetValueWithAnim)
public:
    std::string valueName;
    TextLabel* valueText = nullptr;
    float animSpeed = 0.1f;

    double shownValue() const { return curValue; }

protected:
    void OnFirstFrame() override { curValue = 0; }
    void OnFrame() override;

private:
    double currentValue = 0;
    double curValue = 0;
};

#pragma once

#include "platform/engine/Component.h"

// Switches its own object off: the end of a one-shot animation (a floating
// change label) calls it.
class ObjectOff : public Component {
    TENDRELL_COMPONENT(ObjectOff)
public:
    void Off();
};

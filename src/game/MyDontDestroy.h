#pragma once

#include "platform/engine/Component.h"

// Keeps its scene object alive across scene unloads and changes.
class MyDontDestroy : public Component {
    TENDRELL_COMPONENT(MyDontDestroy)
protected:
    void OnCreate() override;
};

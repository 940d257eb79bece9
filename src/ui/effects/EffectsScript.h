#pragma once

#include "platform/engine/Component.h"

// Marks the object that holds the effect components in the game scene.
class EffectsScript : public Component {
    TENDRELL_COMPONENT(EffectsScript)
};

#pragma once

#include "platform/engine/Component.h"

// Marks an object whose animation controller the layout extends; it has no
// behaviour of its own.
class AnimatorAddon : public Component {
    TENDRELL_COMPONENT(AnimatorAddon)
};

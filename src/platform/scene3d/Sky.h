#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/widgets/Palette.h"

// A gradient sky drawn behind the 3D scene: topColor overhead, bottomColor at
// and below the horizon.
class Sky : public Component {
    TENDRELL_COMPONENT(Sky)
public:
    glm::vec4 topColor = Palette::skyTop;
    glm::vec4 bottomColor = Palette::skyBottom;
};

#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

// The scene's directional light, shining along its object's forward axis,
// with the ambient light that fills the shade.
class Light : public Component {
    TENDRELL_COMPONENT(Light)
public:
    glm::vec4 color{1.0f, 0.96f, 0.92f, 1.0f};
    float intensity = 1.0f;
    glm::vec4 ambientColor{0.86f, 0.80f, 0.84f, 1.0f};
    float ambientIntensity = 0.72f;

    glm::vec3 Direction() const { return sceneObject().transform().Forward(); }
};

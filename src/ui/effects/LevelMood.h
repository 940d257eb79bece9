#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

// The light of one scene: a level that carries it tints the game's light
// (a sunny morning, a dark night lit by a phone) while it lives. When it goes
// and no newer mood has taken over, the light returns to how it was before
// the first of them.
class LevelMood : public Component {
    TENDRELL_COMPONENT(LevelMood)
public:
    glm::vec4 lightColor{1.0f, 0.96f, 0.92f, 1.0f};
    float lightIntensity = 1.0f;
    glm::vec4 ambientColor{0.78f, 0.70f, 0.80f, 1.0f};
    float ambientIntensity = 0.6f;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

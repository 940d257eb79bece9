#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/engine/Component.h"

// Gentle idle life for a figure: a slow breath (its scale swells a little
// upwards and narrows a little sideways) and a small sway about its up axis,
// on game time, so it stands still while the clock does. Each object starts
// at its own point of the cycle, so a group never breathes in step. The
// figure settles after a while, so a screen left waiting for the player
// becomes still and is not redrawn.
class IdleBreath : public Component {
    TENDRELL_COMPONENT(IdleBreath)
public:
    float breathAmount = 0.015f;  // fraction of the height
    float breathSpeed = 2.2f;     // radians per second
    float swayDegrees = 0.0f;     // about the local up axis
    float swaySpeed = 0.9f;       // radians per second
    float tiltDegrees = 0.0f;     // side to side, about the local forward axis
    float settleAfter = 12.0f;    // seconds of game time, then a one-second fade to rest

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    glm::vec3 baseScale_{1.0f};
    glm::quat baseRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    float phase_ = 0.0f;
    float age_ = 0.0f;
    bool settled_ = false;
};

/*
 * Moves a figure by rewriting its scale and rotation from the values stored at creation. OnFrame
 * never builds on its previous result, so no error adds up, but changes made to the scale by other
 * code are overwritten until the figure settles.
 */
#include "ui/effects/IdleBreath.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

void IdleBreath::OnCreate() {
    Transform& transform = sceneObject().transform();
    baseScale_ = transform.localScale;
    baseRotation_ = transform.localRotation;
    // From the name and place, not the game's random numbers: effects must not shift them.
    glm::vec3 at = transform.Position();
    std::size_t seed = std::hash<std::string>{}(sceneObject().name()) ^ std::hash<float>{}(at.x * 7.0f + at.z * 13.0f);
    // Maps the hash to 0 to 6.282, about one full turn in radians.
    phase_ = static_cast<float>(seed % 6283) / 1000.0f;
}

void IdleBreath::OnFrame() {
    if (settled_) return;
    float time = static_cast<float>(Engine::Current().clock().time());
    age_ += Engine::Current().clock().deltaTime();
    // With settleAfter at 12, strength is 1 up to age 12, 0.5 at 12.5 and 0 from 13. The frame
    // that reaches 0 still writes the transform, which leaves the figure exactly at rest.
    float strength = std::clamp(settleAfter + 1.0f - age_, 0.0f, 1.0f);
    settled_ = strength == 0.0f;
    float breath = std::sin(time * breathSpeed + phase_) * strength;
    float amount = breathAmount * breath;
    Transform& transform = sceneObject().transform();
    transform.localScale = baseScale_ * glm::vec3(1.0f - amount * 0.5f, 1.0f + amount, 1.0f - amount * 0.5f);
    if (swayDegrees == 0.0f && tiltDegrees == 0.0f) return;
    float sway = std::sin(time * swaySpeed + phase_ * 1.7f) * strength;
    float tilt = std::sin(time * swaySpeed * 0.73f + phase_ * 0.6f) * strength;
    glm::quat yaw = glm::angleAxis(glm::radians(swayDegrees * sway), glm::vec3(0.0f, 1.0f, 0.0f));
    glm::quat roll = glm::angleAxis(glm::radians(tiltDegrees * tilt), glm::vec3(0.0f, 0.0f, 1.0f));
    transform.localRotation = baseRotation_ * yaw * roll;
}

#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

class Animator;

// Turns the room animators' triggers into motion of the decoration slot they
// sit on: "IsScale" pops the slot (an upgrade was bought), "IsPlay" presents
// it (it grows in from below with a small overshoot). A trigger stays set
// while its motion runs, then it is reset and the slot rests at its pose.
class UpgradePresentation : public Component {
    TENDRELL_COMPONENT(UpgradePresentation)
public:
    static constexpr float kPopSeconds = 0.45f;
    static constexpr float kPlaySeconds = 0.7f;
    float popScale = 0.28f;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    // 0 when the trigger is not running, otherwise the motion's progress 0..1.
    float Progress(const char* trigger, float seconds);

    Animator* animator_ = nullptr;
    glm::vec3 baseScale_{1.0f};
    glm::vec3 basePosition_{0.0f};
    bool moved_ = false;
};

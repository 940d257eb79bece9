#pragma once

#include <string>

#include "platform/engine/Component.h"

class Animator;
class Transform;

// Puts its object where the level wants it and gives its animation
// controller the level's animation set.
class AnimationController : public Component {
    TENDRELL_COMPONENT(AnimationController)
public:
    std::string levelAnimator;  // the animation set
    Transform* levelTr = nullptr;

protected:
    void OnCreate() override;

private:
    Animator* animator = nullptr;
};

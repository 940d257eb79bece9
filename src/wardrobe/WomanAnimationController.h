#pragma once

#include <string>

#include "platform/engine/Component.h"

class Animator;
class Transform;

// On every outfit model: a model that stands on the wardrobe stage plays one
// of the two wardrobe idle poses; a model that a level adopts plays the
// level's animation set instead.
class WomanAnimationController : public Component {
    TENDRELL_COMPONENT(WomanAnimationController)
public:
    bool isGarderobeChar = true;
    std::string outfit;  // the outfit record this model was built for, set by the dressing

    static constexpr const char* kIdleOne = "dress_animation_1";
    static constexpr const char* kIdleTwo = "dress_animation_2";

    // Adopted by a level: stand at anchor and play controller.
    void SetAnimator(const std::string& controller, const Transform* anchor);
    void GarderobeRandom();

protected:
    void OnFirstFrame() override;

private:
    Animator* animation();
    Animator* animator_ = nullptr;
};

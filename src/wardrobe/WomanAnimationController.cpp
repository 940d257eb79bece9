/*
 * Gives an outfit model one of two idle poses, drawn at random on its first frame, unless a level
 * has adopted it by then. SetAnimator clears isGarderobeChar, the flag OnFirstFrame tests, so an
 * adoption made before that frame suppresses the draw altogether.
 */
#include "wardrobe/WomanAnimationController.h"

#include <random>

#include "platform/widgets/Animator.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "wardrobe/FigurePose.h"

namespace {
// What the two idle states look like on our figures: a hand on the hip, or
// both arms opened to show the outfit off.
void Pose(SceneObject& woman, const std::string& state) {
    FigurePose pose;
    if (state == WomanAnimationController::kIdleOne) {
        pose.armOutL = 38.0f;
        pose.armLiftR = 12.0f;
    } else {
        pose.armOutL = 24.0f;
        pose.armOutR = 24.0f;
    }
    pose.Apply(woman);
}
}  // namespace

Animator* WomanAnimationController::animation() {
    if (!animator_) animator_ = sceneObject().GetComponent<Animator>();
    return animator_;
}

void WomanAnimationController::OnFirstFrame() {
    if (!isGarderobeChar) return;
    float draw = std::uniform_real_distribution<float>(0.0f, 1.0f)(Engine::Current().random());
    // The draw lies in [0, 1), so 0.3 gives kIdleOne and exactly 0.5 gives kIdleTwo.
    const char* state = draw < 0.5f ? kIdleOne : kIdleTwo;
    if (Animator* animator = animation()) animator->Play(state);
    Pose(sceneObject(), state);
}

void WomanAnimationController::SetAnimator(const std::string& controller, const Transform* anchor) {
    Animator* animator = animation();
    if (anchor) {
        sceneObject().transform().SetPosition(anchor->Position());
        sceneObject().transform().SetRotation(anchor->Rotation());
    }
    // An empty name keeps the controller the model already has; the anchor applies either way.
    if (animator && !controller.empty()) animator->controller = controller;
    isGarderobeChar = false;
}

void WomanAnimationController::GarderobeRandom() {
    // Both bounds are inclusive: Random becomes 0, 1 or 2.
    if (Animator* animator = animation())
        animator->SetInteger("Random", std::uniform_int_distribution<int>(0, 2)(Engine::Current().random()));
}

/*
 * Moves a slot by polling its animator's two triggers once a frame and writing scale and position
 * relative to the pose saved at creation. Progress turns a trigger's age into a fraction and
 * resets it when its time is up; OnFrame then restores the saved pose once.
 */
#include "home/UpgradePresentation.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Animator.h"

void UpgradePresentation::OnCreate() {
    animator_ = sceneObject().GetComponent<Animator>();
    baseScale_ = sceneObject().transform().localScale;
    basePosition_ = sceneObject().transform().localPosition;
}

float UpgradePresentation::Progress(const char* trigger, float seconds) {
    if (!animator_ || !animator_->IsTriggerSet(trigger)) return 0.0f;
    // Unscaled time keeps the motion running while the game's time scale is zero.
    double age = Engine::Current().clock().unscaledTime() - animator_->TriggerTime(trigger);
    if (age >= seconds) {
        animator_->ResetTrigger(trigger);
        return 0.0f;
    }
    // The floor keeps a trigger set in this very frame apart from 0, which means not running.
    return std::max(0.001f, static_cast<float>(age) / seconds);
}

void UpgradePresentation::OnFrame() {
    float pop = Progress("IsScale", kPopSeconds);
    float play = Progress("IsPlay", kPlaySeconds);
    Transform& transform = sceneObject().transform();
    if (pop == 0.0f && play == 0.0f) {
        // The pose is written back only after a motion, so an idle slot's transform is left alone.
        if (moved_) {
            transform.localScale = baseScale_;
            transform.localPosition = basePosition_;
            moved_ = false;
        }
        return;
    }
    moved_ = true;
    // Half a sine wave: at progress 0.5 the default popScale gives 1.28, and both ends give 1.
    float scale = 1.0f + popScale * std::sin(glm::pi<float>() * pop);
    float rise = 0.0f;
    if (play > 0.0f) {
        // Grows from 70 % with an overshoot that settles: a spring's first swing.
        float spring = 1.0f - std::exp(-6.0f * play) * std::cos(2.5f * glm::pi<float>() * play);
        scale *= 0.7f + 0.3f * spring;
        rise = -0.25f * (1.0f - spring);
    }
    transform.localScale = baseScale_ * scale;
    transform.localPosition = basePosition_ + glm::vec3(0.0f, rise, 0.0f);
}

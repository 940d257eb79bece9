/*
 * Copies the position and rotation of levelTr, when one is set, onto its own object, then hands
 * levelAnimator to the object's Animator; without an Animator it only logs a warning.
 */
#include "ui/AnimationController.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Animator.h"

void AnimationController::OnCreate() {
    Transform& own = sceneObject().transform();
    if (levelTr) {
        own.SetPosition(levelTr->Position());
        own.SetRotation(levelTr->Rotation());
    }
    animator = sceneObject().GetComponent<Animator>();
    if (!animator) {
        Log::Warning("AnimationController on " + sceneObject().name() + " has no animation controller to set");
        return;
    }
    animator->controller = levelAnimator;
}

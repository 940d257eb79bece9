#include "ui/effects/FigurePose.h"

#include "game/Level.h"
#include "game/LevelManager.h"
#include "platform/widgets/Animator.h"
#include "platform/engine/SceneObject.h"

namespace {
// The rest angle of each arm about the figure's forward axis, kept by the figure's template.
constexpr float kArmRest = 8.0f;

void Turn(SceneObject* limb, glm::vec3 degrees) {
    if (limb) limb->transform().SetLocalEulerAngles(degrees);
}

SceneObject* LevelWoman() {
    if (!LevelManager::HasInstance()) return nullptr;
    Level* level = LevelManager::Get().currentLevel;
    if (!level || !level->womanAnimationController || level->womanAnimationController->IsDestroyed()) return nullptr;
    return &level->womanAnimationController->sceneObject();
}
}  // namespace

void FigurePose::Apply(SceneObject& figure) const {
    // An arm on the figure's left (+x) swings out with a positive turn about z, the right one with a negative.
    Turn(figure.Find("Body/ArmL"), {-armLiftL, 0.0f, kArmRest + armOutL});
    Turn(figure.Find("Body/ArmR"), {-armLiftR, 0.0f, -kArmRest - armOutR});
    Turn(figure.Find("Legs/LegL"), {-legLift, 0.0f, 0.0f});
    Turn(figure.Find("Legs/LegR"), {-legLift, 0.0f, 0.0f});
}

void FigurePose::OnCreate() {
    if (!poseWoman) Apply(sceneObject());
}

void FigurePose::OnLateFrame() {
    if (!poseWoman) return;
    if (SceneObject* woman = LevelWoman()) Apply(*woman);
}

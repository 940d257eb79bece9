/*
 * Copies anchor transforms onto the current level's woman and two camera path points, looking the
 * woman up anew at each call so that a replaced model is found too; each pair is skipped
 * separately when either end is missing.
 */
#include "wardrobe/WomanBedFix.h"

#include "game/Level.h"
#include "game/LevelManager.h"
#include "platform/widgets/Animator.h"
#include "platform/engine/SceneObject.h"

namespace {
void MoveTo(Transform& moved, const Transform& target, bool rotateToo) {
    moved.SetPosition(target.Position());
    if (rotateToo) moved.SetRotation(target.Rotation());
}
}  // namespace

void WomanBedFix::Pin() {
    Level* level = LevelManager::HasInstance() ? LevelManager::Get().currentLevel : nullptr;
    if (targetPos && level && level->womanAnimationController)
        MoveTo(level->womanAnimationController->sceneObject().transform(), *targetPos, isRotateToo);
    if (cameraPath1 && cameraNewPath1) MoveTo(*cameraPath1, *cameraNewPath1, isRotateToo);
    if (cameraPath2 && cameraNewPath2) MoveTo(*cameraPath2, *cameraNewPath2, isRotateToo);
}

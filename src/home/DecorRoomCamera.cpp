/*
 * Eases the main camera to a level's decorating viewpoint and back again. MoveToAnchor saves the
 * pose to return to, and both move calls only set a direction and raise a request. OnLateFrame
 * then covers part of the way each frame and drops the request on arrival. The anchor in use sits
 * in one static slot that its own OnDestroy empties.
 */
#include "home/DecorRoomCamera.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/EngineStatic.h"
#include "platform/engine/SceneObject.h"
#include "platform/scene3d/Camera.h"

namespace {
EngineStatic<DecorRoomCamera*> current;
constexpr float kArrived = 0.01f;

Transform* MainCamera() {
    Camera* camera = Camera::Main(Engine::Current());
    return camera ? &camera->sceneObject().transform() : nullptr;
}
}  // namespace

DecorRoomCamera* DecorRoomCamera::Current() { return current.Get(); }

void DecorRoomCamera::SetCurrent(DecorRoomCamera* camera) { current.Get() = camera; }

void DecorRoomCamera::OnDestroy() {
    // A newer anchor may already hold the slot when this one goes, so only its own entry is
    // cleared.
    if (current.Get() == this) current.Get() = nullptr;
}

void DecorRoomCamera::MoveToAnchor() {
    Transform* camera = MainCamera();
    if (!camera) return;
    // A move back that is still running keeps the pose remembered before it.
    if (!isMoveRequested_ || towardAnchor_) {
        rememberedPosition_ = camera->Position();
        rememberedRotation_ = camera->Rotation();
    }
    towardAnchor_ = true;
    isMoveRequested_ = true;
}

void DecorRoomCamera::MoveBack() {
    towardAnchor_ = false;
    isMoveRequested_ = true;
}

void DecorRoomCamera::OnLateFrame() {
    if (!isMoveRequested_) return;
    Transform* camera = MainCamera();
    if (!camera) return;
    const Transform& anchor = sceneObject().transform();
    glm::vec3 targetPosition = towardAnchor_ ? anchor.Position() : rememberedPosition_;
    glm::quat targetRotation = towardAnchor_ ? anchor.Rotation() : rememberedRotation_;
    float delta = Engine::Current().clock().deltaTime();
    // With smoothPos 3 a frame of 0.02 s covers 0.06 of the remaining way; the clamp stops a long
    // frame from overshooting.
    float positionFactor = std::clamp(delta * smoothPos, 0.0f, 1.0f);
    float rotationFactor = std::clamp(delta * smoothRot, 0.0f, 1.0f);
    glm::quat rotation = camera->Rotation();
    // A quaternion and its negative are the same rotation; the sign is flipped so the turn takes
    // the shorter arc.
    if (glm::dot(rotation, targetRotation) < 0) targetRotation = -targetRotation;
    camera->SetRotation(glm::normalize(glm::slerp(rotation, targetRotation, rotationFactor)));
    camera->SetPosition(glm::mix(camera->Position(), targetPosition, positionFactor));
    // Each step covers only a fraction of what is left, so the last bit is snapped to let the
    // request end.
    if (glm::distance(camera->Position(), targetPosition) < kArrived) {
        camera->SetPosition(targetPosition);
        camera->SetRotation(targetRotation);
        isMoveRequested_ = false;
    }
}

/*
 * Eases the camera from point to point along a path and cuts directly to fixed viewpoints. SetPath
 * places the camera on the first point, and OnFrame then moves it towards the point at
 * pointCounter_ while isMove is set. The mode calls jump and switch that flag. The path holds
 * plain pointers, so the transforms belong to others.
 */
#include "ui/camera/CameraController.h"

#include <algorithm>

void CameraController::JumpTo(const Transform* target) {
    if (!target) return;
    sceneObject().transform().SetPosition(target->Position());
    sceneObject().transform().SetRotation(target->Rotation());
}

void CameraController::SetPath(const std::vector<Transform*>& newPath) {
    path_ = newPath;
    // The camera already stands on point 0, so the first one to glide to is point 1.
    pointCounter_ = 1;
    if (!path_.empty()) JumpTo(path_.front());
}

void CameraController::ToUpgrade() {
    isMove = false;
    JumpTo(upgradeT);
}

void CameraController::ToDress() {
    isMove = false;
    JumpTo(dressT);
}

void CameraController::BackFromDecors() {
    if (!path_.empty()) JumpTo(path_.front());
    isMove = false;
}

// The counter is kept, unlike in Replay: the camera restarts from the first point but heads for
// the point it was due to reach next.
void CameraController::ToMainScene() {
    if (!path_.empty()) JumpTo(path_.front());
    isMove = true;
}

void CameraController::Replay() {
    pointCounter_ = 1;
    if (!path_.empty()) JumpTo(path_.front());
    isMove = true;
}

void CameraController::OnFrame() {
    if (!isMove || path_.empty()) return;
    if (pointCounter_ >= static_cast<int>(path_.size())) {
        isMove = false;
        return;
    }
    Transform* point = path_[pointCounter_];
    if (!point || point->sceneObject().IsDestroyed()) return;
    Transform& camera = sceneObject().transform();
    // At speed 1.5 and 60 frames a second the factor is 0.025, so each frame covers 2.5% of what
    // is left and the glide slows as it nears the point. The clamp keeps a long frame from
    // overshooting.
    float factor = std::clamp(Engine::Current().clock().deltaTime() * speed, 0.0f, 1.0f);
    glm::quat target = point->Rotation();
    // A quaternion and its negative are the same rotation, so flipping the sign changes only the
    // way round.
    glm::quat current = camera.Rotation();
    // A normalised linear blend, taking the short way round.
    if (glm::dot(current, target) < 0) target = -target;
    glm::quat rotation = glm::normalize(current * (1.0f - factor) + target * factor);
    glm::vec3 position = glm::mix(camera.Position(), point->Position(), factor);
    camera.SetRotation(rotation);
    camera.SetPosition(position);
    // Rounding can push the dot product just above 1, where acos gives NaN and the point would
    // never count as reached. The one accuracy value serves as degrees here and as distance below.
    float angle = glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(rotation, target)))));
    if (angle < accuracy && glm::distance(position, point->Position()) < accuracy) ++pointCounter_;
}

/*
 * Turns the pose of the camera's object into view and projection matrices and converts between
 * world space and canvas points. Both matrices are computed afresh on each call, and both
 * conversions are built on them, one through the inverse, so the two directions agree with each
 * other.
 */
#include "platform/scene3d/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/Engine.h"

glm::mat4 Camera::ViewMatrix() const {
    const Transform& transform = sceneObject().transform();
    glm::mat4 pose = glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    // The camera looks along +z with x to the right; the projection wants -z.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return glm::perspective(glm::radians(fieldOfView), kAspect, nearClip, farClip);
}

Ray Camera::ScreenPointToRay(glm::vec2 canvasPoint) const {
    // Canvas points map to -1..1 with y turned up: (540, 960) becomes (0, 0), and (0, 0) becomes
    // (-1, 1).
    glm::vec2 ndc{canvasPoint.x / UiRect::kCanvasWidth * 2.0f - 1.0f, 1.0f - canvasPoint.y / UiRect::kCanvasHeight * 2.0f};
    glm::mat4 inverse = glm::inverse(ProjectionMatrix() * ViewMatrix());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 from = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 to = glm::vec3(farPoint) / farPoint.w;
    Ray ray;
    ray.origin = sceneObject().transform().Position();
    ray.direction = glm::normalize(to - from);
    return ray;
}

glm::vec3 Camera::WorldToCanvasPoint(const glm::vec3& world) const {
    glm::vec4 eye = ViewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = ProjectionMatrix() * eye;
    // w is the distance in front of the camera, so it is zero in the camera's own plane, where the
    // division has no result. Points behind the camera get a negative z, and their x and y come
    // out mirrored.
    if (clip.w == 0.0f) return {0.0f, 0.0f, 0.0f};
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x + 1.0f) * 0.5f * UiRect::kCanvasWidth, (1.0f - ndc.y) * 0.5f * UiRect::kCanvasHeight, -eye.z};
}

Camera* Camera::Main(const Engine& engine) {
    for (Camera* camera : engine.FindObjectsOfType<Camera>())
        if (camera->isMain && camera->enabled()) return camera;
    return nullptr;
}

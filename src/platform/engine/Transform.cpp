/*
 * Combines a scene object's local position, rotation and scale into matrices and world values by
 * walking up its parents. Nothing is cached, so a read reflects the current local fields and costs
 * more the deeper the object sits.
 */
#include "platform/engine/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/SceneObject.h"

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 matrix = glm::translate(glm::mat4(1.0f), localPosition);
    matrix *= glm::mat4_cast(localRotation);
    // Scale acts on a point first, then rotation, then translation.
    return glm::scale(matrix, localScale);
}

glm::mat4 Transform::WorldMatrix() const {
    SceneObject* parent = owner_.parent();
    return parent ? parent->transform().WorldMatrix() * LocalMatrix() : LocalMatrix();
}

// The fourth column of the matrix holds the translation.
glm::vec3 Transform::Position() const { return glm::vec3(WorldMatrix()[3]); }

// Multiplies rotations only, so parents' scales play no part.
glm::quat Transform::Rotation() const {
    SceneObject* parent = owner_.parent();
    return parent ? parent->transform().Rotation() * localRotation : localRotation;
}

void Transform::SetPosition(const glm::vec3& world) {
    SceneObject* parent = owner_.parent();
    if (!parent) {
        localPosition = world;
        return;
    }
    // Needs an invertible parent matrix, so no zero scale above; w = 1 makes the translation
    // count.
    localPosition = glm::vec3(glm::inverse(parent->transform().WorldMatrix()) * glm::vec4(world, 1.0f));
}

void Transform::SetRotation(const glm::quat& world) {
    SceneObject* parent = owner_.parent();
    // Solves world = parent * local for local.
    localRotation = parent ? glm::inverse(parent->transform().Rotation()) * world : world;
}

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    glm::vec3 radians = glm::radians(degrees);
    glm::quat y = glm::angleAxis(radians.y, glm::vec3(0, 1, 0));
    glm::quat x = glm::angleAxis(radians.x, glm::vec3(1, 0, 0));
    glm::quat z = glm::angleAxis(radians.z, glm::vec3(0, 0, 1));
    return y * x * z;
}

glm::vec3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(localRotation)); }

void Transform::SetLocalEulerAngles(const glm::vec3& degrees) { localRotation = FromEuler(degrees); }

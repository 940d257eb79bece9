#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent.
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}

    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    SceneObject& sceneObject() const { return owner_; }

    glm::mat4 LocalMatrix() const;
    glm::mat4 WorldMatrix() const;
    glm::vec3 Position() const;
    glm::quat Rotation() const;
    void SetPosition(const glm::vec3& world);
    void SetRotation(const glm::quat& world);

    // Euler angles in degrees, applied in the order Z, X, Y.
    glm::vec3 LocalEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);
    static glm::quat FromEuler(const glm::vec3& degrees);

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0.0f, 0.0f, 1.0f); }

private:
    SceneObject& owner_;
};

#pragma once

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/widgets/Palette.h"
#include "platform/widgets/UiRect.h"

class Engine;

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 At(float distance) const { return origin + direction * distance; }
};

// A perspective view from its object along the object's forward (+z) axis,
// x to the right and y up. The picture always has the canvas's portrait
// shape, so screen points are canvas points (1080 x 1920, y down).
class Camera : public Component {
    TENDRELL_COMPONENT(Camera)
public:
    static constexpr float kAspect = UiRect::kCanvasWidth / UiRect::kCanvasHeight;

    float fieldOfView = 50.0f;  // vertical, degrees
    float nearClip = 0.1f;
    float farClip = 200.0f;
    glm::vec4 clearColor = Palette::cream;  // behind the scene when there is no sky
    bool isMain = true;

    glm::mat4 ViewMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    // The ray from the camera through a canvas point.
    Ray ScreenPointToRay(glm::vec2 canvasPoint) const;
    // x, y: the canvas point of a world point; z: its distance in front of the camera.
    glm::vec3 WorldToCanvasPoint(const glm::vec3& world) const;

    // The first active, enabled camera marked main.
    static Camera* Main(const Engine& engine);
};

#pragma once

#include <array>
#include <glm/glm.hpp>

// The space a projection sees (a camera's frustum or a light's box), as six
// planes, for skipping what lies wholly outside it.
class ViewVolume {
public:
    explicit ViewVolume(const glm::mat4& viewProjection);
    // Whether any part of the ball may be inside.
    bool Touches(const glm::vec3& centre, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;  // inside where dot(plane, (p, 1)) >= 0
};

#pragma once

#include <cstdint>
#include <vector>
#include <glm/glm.hpp>

#include "platform/scene3d/MeshRenderer.h"

struct MeshVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

struct MeshData {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> indices;  // triangles, counter-clockwise seen from outside
};

// Geometry of the built-in shapes, about one unit across and centred:
// cube, sphere and rounded box span -0.5..0.5; cylinder, cone and capsule
// are one unit tall along y with a 0.5 radius (the capsule 0.25); the plane
// lies in xz facing +y; the torus's ring radius is 0.35; the coin is a
// bevelled disc 0.12 thick, lying flat like the plane.
class MeshBuilder {
public:
    static MeshData Build(MeshPrimitive primitive, float roundness = 0.15f);

private:
    struct ProfilePoint {
        float radius, y;
        glm::vec2 normal;  // (outward, up)
    };
    static void Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile);
    static void Box(MeshData& mesh, float radius);
    static void Torus(MeshData& mesh);
    static void FixWinding(MeshData& mesh);
};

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
//
// segments is the number of steps around a full turn (a multiple of 8,
// 8..48): round shapes far away or small on screen need few.
class MeshBuilder {
public:
    static constexpr int kMostSegments = 48;
    static constexpr int kFewestSegments = 8;

    static MeshData Build(MeshPrimitive primitive, float roundness = 0.15f, int segments = kMostSegments);
    // The detail a round feature of this radius on screen (pixels) needs
    // for its outline to stay within a pixel of the true curve.
    static int SegmentsFor(float radiusPixels);
    // The radius, in the shape's unit, of the curve that sets its detail; 0
    // for shapes without curves.
    static float CurveRadius(MeshPrimitive primitive, float roundness);

private:
    struct ProfilePoint {
        float radius, y;
        glm::vec2 normal;  // (outward, up)
    };
    static void Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments);
    static void Box(MeshData& mesh, float radius, int edgeSteps);
    static void Torus(MeshData& mesh, int segments);
    static void FixWinding(MeshData& mesh);
};

/*
 * Builds the triangles of the built-in shapes and picks how finely to divide their curves. Build
 * rounds the segment count, then either fills the mesh directly (boxes, torus, plane) or collects
 * a profile of radius and height that Lathe turns around the y axis. Where a profile repeats a
 * point it is cut into strips, which gives hard edges their own vertices. FixWinding runs last
 * over the finished mesh, so the earlier steps need correct normals but may list a triangle's
 * corners in either order.
 */
#include "platform/scene3d/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/constants.hpp>

namespace {
constexpr float kPi = glm::pi<float>();

using Profile = std::vector<std::pair<glm::vec2, glm::vec2>>;  // (radius, y), normal

// A quarter arc of a profile around centre, from angle a to b.
void Arc(Profile& profile, glm::vec2 centre, float radius, float from, float to, int steps) {
    // Both ends are included, so steps + 1 points are added; steps must be at least 1 or the
    // division gives no number.
    for (int i = 0; i <= steps; ++i) {
        float angle = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
        glm::vec2 normal{std::cos(angle), std::sin(angle)};
        profile.push_back({centre + normal * radius, normal});
    }
}

void Flat(Profile& profile, glm::vec2 from, glm::vec2 to, glm::vec2 normal) {
    profile.push_back({from, normal});
    profile.push_back({to, normal});
}
}  // namespace

int MeshBuilder::SegmentsFor(float radiusPixels) {
    constexpr float kTolerance = 1.0f;  // pixels between the outline and the true curve
    if (!(radiusPixels > kTolerance)) return kFewestSegments;
    // A chord spanning an angle t strays from its circle by radius * (1 - cos(t / 2)), so the acos
    // is half of the widest step allowed. For a radius of 50 it is acos(0.98), about 0.2, which
    // gives 15.7 steps, rounded up to 16.
    float steps = kPi / std::acos(1.0f - kTolerance / radiusPixels);
    int segments = static_cast<int>(std::ceil(steps / 8.0f)) * 8;
    return std::clamp(segments, kFewestSegments, kMostSegments);
}

float MeshBuilder::CurveRadius(MeshPrimitive primitive, float roundness) {
    switch (primitive) {
        case MeshPrimitive::Cube:
        case MeshPrimitive::Plane: return 0.0f;
        case MeshPrimitive::RoundedBox: return std::clamp(roundness, 0.0f, 0.5f);
        // Covers the capsule too, whose own radius is 0.25; the larger value errs towards more
        // detail.
        default: return 0.5f;
    }
}

void MeshBuilder::Lathe(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (std::size_t row = 0; row < profile.size(); ++row) {
        const ProfilePoint& point = profile[row];
        float v = profile.size() > 1 ? static_cast<float>(row) / static_cast<float>(profile.size() - 1) : 0.0f;
        // The column at the seam is made twice, with u 0 and u 1, so the texture does not run
        // backwards across the last segment.
        for (int segment = 0; segment <= segments; ++segment) {
            float u = static_cast<float>(segment) / segments;
            float angle = u * 2.0f * kPi;
            float c = std::cos(angle), s = std::sin(angle);
            glm::vec3 normal{point.normal.x * c, point.normal.y, point.normal.x * s};
            mesh.vertices.push_back({{point.radius * c, point.y, point.radius * s},
                                     glm::length(normal) > 0 ? glm::normalize(normal) : normal, {u, 1.0f - v}});
        }
    }
    const std::uint32_t stride = segments + 1;
    // With 8 segments the stride is 9, and the first cell joins 0, 9, 1 and 1, 9, 10 (plus base).
    // A profile of a single point adds vertices but no triangles.
    for (std::uint32_t row = 0; row + 1 < profile.size(); ++row)
        for (std::uint32_t segment = 0; segment < static_cast<std::uint32_t>(segments); ++segment) {
            std::uint32_t a = base + row * stride + segment, b = a + 1, c = a + stride, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
}

void MeshBuilder::Box(MeshData& mesh, float radius, int edgeSteps) {
    radius = std::clamp(radius, 0.0f, 0.5f);
    // Grid lines per face: over the rounded edges only, at even angles; the
    // flat middle of a face is one cell.
    std::vector<float> lines;
    if (radius > 0.0f) {
        // The tangent places the lines so that their directions from the centre of the rounding
        // are evenly spaced. With radius 0.15 and 6 steps they run from -0.5 (45 degrees) to about
        // -0.37, and the line at -0.35 is added after the loop.
        for (int k = edgeSteps; k > 0; --k)
            lines.push_back(-0.5f + radius - radius * std::tan(static_cast<float>(k) / edgeSteps * kPi / 4));
    }
    lines.push_back(-0.5f + radius);
    for (std::size_t i = 0, half = lines.size(); i < half; ++i) lines.push_back(-lines[i]);
    std::sort(lines.begin(), lines.end());
    // At radius 0.5 the innermost line and its mirror both fall on 0, and keeping both would add
    // cells of no width.
    lines.erase(std::unique(lines.begin(), lines.end(), [](float a, float b) { return std::abs(a - b) < 1e-6f; }),
                lines.end());

    const glm::vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& n : normals) {
        glm::vec3 tangent = std::abs(n.y) > 0.5f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        glm::vec3 bitangent = glm::cross(n, tangent);
        auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        auto count = static_cast<std::uint32_t>(lines.size());
        for (float a : lines)
            for (float b : lines) {
                glm::vec3 p = n * 0.5f + tangent * a + bitangent * b;
                // The point on the cube is pulled into a box smaller by the radius, then pushed
                // back out by the radius along the line between the two. A corner at 0.5 on each
                // axis with radius 0.15 goes to 0.35 and ends near 0.437; in the flat middle of a
                // face the point stays where it was.
                glm::vec3 inner = glm::clamp(p, glm::vec3(-0.5f + radius), glm::vec3(0.5f - radius));
                glm::vec3 out = p - inner;
                glm::vec3 normal = glm::length(out) > 1e-6f ? glm::normalize(out) : n;
                glm::vec3 position = radius > 0.0f ? inner + normal * radius : p;
                if (radius <= 0.0f) normal = n;
                mesh.vertices.push_back({position, normal, {a + 0.5f, 0.5f - b}});
            }
        for (std::uint32_t i = 0; i + 1 < count; ++i)
            for (std::uint32_t j = 0; j + 1 < count; ++j) {
                std::uint32_t v0 = base + i * count + j, v1 = v0 + 1, v2 = v0 + count, v3 = v2 + 1;
                mesh.indices.insert(mesh.indices.end(), {v0, v2, v1, v1, v2, v3});
            }
    }
}

void MeshBuilder::Torus(MeshData& mesh, int segments) {
    constexpr float kRing = 0.35f, kTube = 0.15f;
    const int tubeSegments = segments / 2;
    for (int i = 0; i <= segments; ++i) {
        float u = static_cast<float>(i) / segments, around = u * 2.0f * kPi;
        for (int j = 0; j <= tubeSegments; ++j) {
            float v = static_cast<float>(j) / tubeSegments, tube = v * 2.0f * kPi;
            glm::vec3 normal{std::cos(tube) * std::cos(around), std::sin(tube), std::cos(tube) * std::sin(around)};
            glm::vec3 centre{kRing * std::cos(around), 0.0f, kRing * std::sin(around)};
            mesh.vertices.push_back({centre + normal * kTube, normal, {u, v}});
        }
    }
    // No base is added to these indices, so the mesh must be empty on entry, as it is in Build.
    const std::uint32_t stride = tubeSegments + 1;
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(segments); ++i)
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(tubeSegments); ++j) {
            std::uint32_t a = i * stride + j, b = a + 1, c = a + stride, d = c + 1;
            mesh.indices.insert(mesh.indices.end(), {a, c, b, b, c, d});
        }
}

void MeshBuilder::FixWinding(MeshData& mesh) {
    // Every triangle faces the way its vertex normals point.
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[mesh.indices[i]];
        const MeshVertex& b = mesh.vertices[mesh.indices[i + 1]];
        const MeshVertex& c = mesh.vertices[mesh.indices[i + 2]];
        glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        // A triangle with two corners on a pole or tip has next to no area, so its order does not
        // matter.
        if (glm::dot(face, a.normal + b.normal + c.normal) < 0.0f) std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    }
}

MeshData MeshBuilder::Build(MeshPrimitive primitive, float roundness, int segments) {
    MeshData mesh;
    Profile profile;
    // Rounded down to a multiple of 8 so that the divisions by 4 and 8 below leave no remainder:
    // 20 becomes 16, and 5 becomes 0 and then 8.
    segments = std::clamp(segments / 8 * 8, kFewestSegments, kMostSegments);
    const int arcSteps = segments / 4;  // per quarter turn
    switch (primitive) {
        case MeshPrimitive::Cube: Box(mesh, 0.0f, 0); break;
        // Each rounded edge is a quarter turn shared by two faces, so one face takes an eighth of
        // a full turn.
        case MeshPrimitive::RoundedBox: Box(mesh, roundness, segments / 8); break;
        case MeshPrimitive::Torus: Torus(mesh, segments); break;
        case MeshPrimitive::Plane:
            mesh.vertices = {{{-0.5f, 0, -0.5f}, {0, 1, 0}, {0, 1}},
                             {{0.5f, 0, -0.5f}, {0, 1, 0}, {1, 1}},
                             {{-0.5f, 0, 0.5f}, {0, 1, 0}, {0, 0}},
                             {{0.5f, 0, 0.5f}, {0, 1, 0}, {1, 0}}};
            mesh.indices = {0, 2, 1, 1, 2, 3};
            break;
        case MeshPrimitive::Sphere: Arc(profile, {0, 0}, 0.5f, -kPi / 2, kPi / 2, 2 * arcSteps); break;
        case MeshPrimitive::Capsule:
            // The first arc ends at (0.25, -0.25) and the second starts at (0.25, 0.25), both with
            // a sideways normal; Lathe joins them into the straight wall.
            Arc(profile, {0, -0.25f}, 0.25f, -kPi / 2, 0, arcSteps);
            Arc(profile, {0, 0.25f}, 0.25f, 0, kPi / 2, arcSteps);
            break;
        case MeshPrimitive::Cylinder:
            Flat(profile, {0, -0.5f}, {0.5f, -0.5f}, {0, -1});
            Flat(profile, {0.5f, -0.5f}, {0.5f, 0.5f}, {1, 0});
            Flat(profile, {0.5f, 0.5f}, {0, 0.5f}, {0, 1});
            break;
        case MeshPrimitive::Cone:
            Flat(profile, {0, -0.5f}, {0.5f, -0.5f}, {0, -1});
            Flat(profile, {0.5f, -0.5f}, {0, 0.5f}, glm::normalize(glm::vec2(1.0f, 0.5f)));
            break;
        case MeshPrimitive::Coin: {
            // A raised rim around a slightly sunken face, on both sides.
            constexpr float kHalf = 0.06f, kBevel = 0.03f, kInset = 0.012f;
            Flat(profile, {0, -kHalf + kInset}, {0.36f, -kHalf + kInset}, {0, -1});
            Flat(profile, {0.36f, -kHalf + kInset}, {0.40f, -kHalf}, glm::normalize(glm::vec2(-0.3f, -1)));
            Flat(profile, {0.40f, -kHalf}, {0.5f - kBevel, -kHalf}, {0, -1});
            // At 8 segments arcSteps is 2 and the division gives 0, which Arc cannot take.
            int bevelSteps = std::max(1, arcSteps / 3);
            Arc(profile, {0.5f - kBevel, -kHalf + kBevel}, kBevel, -kPi / 2, 0, bevelSteps);
            Arc(profile, {0.5f - kBevel, kHalf - kBevel}, kBevel, 0, kPi / 2, bevelSteps);
            Flat(profile, {0.5f - kBevel, kHalf}, {0.40f, kHalf}, {0, 1});
            Flat(profile, {0.40f, kHalf}, {0.36f, kHalf - kInset}, glm::normalize(glm::vec2(-0.3f, 1)));
            Flat(profile, {0.36f, kHalf - kInset}, {0, kHalf - kInset}, {0, 1});
            break;
        }
    }
    if (!profile.empty()) {
        std::vector<ProfilePoint> points;
        for (auto& [at, normal] : profile) points.push_back({at.x, at.y, normal});
        // Consecutive points with different normals are hard edges: separate rows.
        std::vector<ProfilePoint> strip;
        for (std::size_t i = 0; i < points.size(); ++i) {
            // Only the position is compared, so a repeated point with the same normal also starts
            // a new strip, as where the coin's rim meets its bevel; equal normals keep the shading
            // smooth there.
            bool sameSpot = !strip.empty() && std::abs(strip.back().radius - points[i].radius) < 1e-6f &&
                            std::abs(strip.back().y - points[i].y) < 1e-6f;
            if (sameSpot) {
                Lathe(mesh, strip, segments);
                strip.clear();
            }
            strip.push_back(points[i]);
        }
        Lathe(mesh, strip, segments);
    }
    FixWinding(mesh);
    return mesh;
}

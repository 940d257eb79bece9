/*
 * Checks the 3D side by its numbers, without comparing any drawn pixels. Meshes are built on their
 * own and examined triangle by triangle, the camera is tested by projecting points and casting
 * rays back, and particles are run through engine frames and then by a direct Simulate call. The
 * expected values assume a 1080 x 1920 canvas and frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "RenderFixture.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/MeshBuilder.h"
#include "platform/scene3d/ParticleSystem.h"

namespace {

TEST(RenderMeshTest, EveryShapeFacesOutwardAndFitsItsUnit) {
    struct Case {
        MeshPrimitive primitive;
        const char* name;
        bool convex;
    };
    // Only convex shapes get the centre test further down. A torus fails it by nature, since the
    // faces around its hole look towards the centre.
    const Case cases[] = {{MeshPrimitive::Cube, "cube", true},         {MeshPrimitive::Sphere, "sphere", true},
                          {MeshPrimitive::Cylinder, "cylinder", true}, {MeshPrimitive::Capsule, "capsule", true},
                          {MeshPrimitive::Cone, "cone", true},         {MeshPrimitive::RoundedBox, "rounded box", true},
                          {MeshPrimitive::Coin, "coin", false},        {MeshPrimitive::Torus, "torus", false},
                          {MeshPrimitive::Plane, "plane", false}};
    for (const Case& c : cases) {
        MeshPrimitive parsed{};
        ASSERT_TRUE(MeshRenderer::ParsePrimitive(c.name, parsed)) << c.name;
        EXPECT_EQ(parsed, c.primitive);
        // The extremes matter most: rounding and closing errors show up at the coarsest and finest
        // subdivision.
        for (int segments : {MeshBuilder::kFewestSegments, 24, MeshBuilder::kMostSegments}) {
            MeshData mesh = MeshBuilder::Build(c.primitive, 0.2f, segments);
            ASSERT_FALSE(mesh.indices.empty()) << c.name << " at " << segments;
            // The loop below reads three indices at a time, so a remainder would run past the end.
            ASSERT_EQ(mesh.indices.size() % 3, 0u);
            int inward = 0, triangles = 0;
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const glm::vec3& a = mesh.vertices[mesh.indices[i]].position;
                const glm::vec3& b = mesh.vertices[mesh.indices[i + 1]].position;
                const glm::vec3& d = mesh.vertices[mesh.indices[i + 2]].position;
                // The cross product points to the side from which a, b, d run counter-clockwise,
                // so its sign against the stored normal reveals the winding.
                glm::vec3 face = glm::cross(b - a, d - a);
                // A triangle with almost no area has no reliable direction, so it is neither
                // judged nor counted.
                if (glm::length(face) < 1e-9f) continue;  // the poles' slivers
                ++triangles;
                glm::vec3 normal = mesh.vertices[mesh.indices[i]].normal;
                if (glm::dot(face, normal) < 0.0f) ++inward;
                // Convex shapes: every face points away from the centre.
                if (c.convex && glm::dot(face, (a + b + d) / 3.0f) < -1e-6f) ++inward;
            }
            EXPECT_GT(triangles, 1) << c.name;
            EXPECT_EQ(inward, 0) << c.name << " at " << segments << ": faces wound against their normals";
            for (const MeshVertex& vertex : mesh.vertices) {
                // Measures how far a vertex sticks out of the cube from -0.5 to 0.5. For (0.6,
                // 0.2, 0.5) the clamped excess is (0.1, 0, 0), length 0.1, which fails; points
                // inside give 0.
                EXPECT_LE(glm::length(glm::max(glm::abs(vertex.position) - 0.5f, 0.0f)), 1e-4f) << c.name;
                EXPECT_NEAR(glm::length(vertex.normal), 1.0f, 1e-3f) << c.name;
            }
        }
    }
    MeshPrimitive unknown{};
    EXPECT_FALSE(MeshRenderer::ParsePrimitive("teapot", unknown));
    // The spelling without a space must parse as well as the "rounded box" in the table.
    EXPECT_TRUE(MeshRenderer::ParsePrimitive("roundedBox", unknown));
}

TEST(RenderCameraTest, ProjectsWithXRightYUpAndRaysThroughTheCanvas) {
    RenderEngine world;
    SceneObject& eye = *world.scene().CreateRoot("Camera");
    auto* camera = eye.AddComponent<Camera>();
    eye.transform().localPosition = {0, 1, -10};
    EXPECT_EQ(Camera::Main(world.engine()), camera);

    // Ten units straight ahead of the eye: the canvas centre in x and y, with the distance in z.
    glm::vec3 ahead = camera->WorldToCanvasPoint({0, 1, 0});
    EXPECT_NEAR(ahead.x, 540.0f, 0.01f);
    EXPECT_NEAR(ahead.y, 960.0f, 0.01f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-3f);
    glm::vec3 rightUp = camera->WorldToCanvasPoint({2, 3, 0});
    EXPECT_GT(rightUp.x, 540.0f);
    EXPECT_LT(rightUp.y, 960.0f) << "canvas y points down";

    for (glm::vec2 point : {glm::vec2(540, 960), glm::vec2(100, 1700), glm::vec2(1000, 50)}) {
        Ray ray = camera->ScreenPointToRay(point);
        // Every point along a ray projects to the same pixel, so the distance of 5 is arbitrary.
        glm::vec3 back = camera->WorldToCanvasPoint(ray.At(5.0f));
        EXPECT_NEAR(back.x, point.x, 0.05f);
        EXPECT_NEAR(back.y, point.y, 0.05f);
    }
    // Turned round the y axis by 90 degrees, it looks along +x.
    eye.transform().SetLocalEulerAngles({0, 90, 0});
    EXPECT_NEAR(camera->WorldToCanvasPoint({5, 1, -10}).x, 540.0f, 0.01f);
    // A point behind the eye on the same axis could also land on x 540; the positive depth rules
    // that out.
    EXPECT_GT(camera->WorldToCanvasPoint({5, 1, -10}).z, 0.0f);
    camera->isMain = false;
    EXPECT_EQ(Camera::Main(world.engine()), nullptr);
}

TEST(RenderParticleTest, BurstsFallFadeAndFreezeWithTheGameClock) {
    RenderEngine world;
    SceneObject& sparks = *world.scene().CreateRoot("Sparks");
    sparks.transform().localPosition = {1, 2, 3};
    auto* system = sparks.AddComponent<ParticleSystem>();
    system->burstCount = 30;
    system->emissionRate = 60;
    system->duration = 0.5f;
    system->lifetime = 1.0f;
    // Without variation all particles live exactly one second, which the frame counts below rely
    // on.
    system->lifetimeVariation = 0.0f;
    system->spread = 180;
    system->startSize = 0.4f;
    system->endSize = 0.0f;
    system->Play();
    ASSERT_EQ(system->particles().size(), 30u);
    for (const Particle& particle : system->particles()) EXPECT_EQ(particle.position, glm::vec3(1, 2, 3));

    world.engine().clock().clockSpeed = 0.0f;  // a rewarded video plays
    world.Frames(30);
    EXPECT_EQ(system->particles().size(), 30u);
    EXPECT_EQ(system->particles().front().position, glm::vec3(1, 2, 3)) << "frozen while the clock stands";

    world.engine().clock().clockSpeed = 1.0f;
    world.Frames(15);
    // 15 frames are 0.25 seconds, and 60 per second adds about 15 to the burst of 30, so about 45.
    EXPECT_GT(system->particles().size(), 40u) << "the steady rate adds to the burst";
    // The front particle is from the burst, hence the oldest. The reference is used only before
    // the next frames change the list.
    const Particle& first = system->particles().front();
    EXPECT_NEAR(system->SizeOf(first), 0.4f * 0.75f, 0.02f) << "a quarter of its life gone";
    EXPECT_LT(system->ColorOf(first).a, 1.0f);
    // At 75 frames, 1.25 seconds, the 0.5 second emission is over, but its last particles live
    // until about 1.5. The 20 frames after that reach 1.58 and outlast them.
    world.Frames(60);
    EXPECT_FALSE(system->IsPlaying());
    world.Frames(20);
    EXPECT_FALSE(system->IsAlive()) << "every particle has lived its life";

    system->gravity = {0, -10, 0};
    // With no starting speed, gravity alone can move the particles from their height of 2.
    system->startSpeed = 0.0f;
    system->Play();
    system->Simulate(0.5f);
    EXPECT_LT(system->particles().front().position.y, 2.0f) << "gravity pulls down";
    // Passing true also removes the particles still in flight, so nothing is alive right after the
    // call.
    system->Stop(true);
    EXPECT_FALSE(system->IsAlive());
}

}  // namespace

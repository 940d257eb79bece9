/*
 * Drives the camera controller along paths of scene points and checks where the view stands after
 * a known number of frames or seconds. The fixture creates the controller and the points in one
 * test scene. SetPath puts the view on the first point and StartMove lets the following frames
 * carry it on, so tests call them in that order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/Transform.h"
#include "support/TestEngine.h"
#include "ui/camera/CameraController.h"

namespace {
// The main camera's controller in a scene of its own, with path points to hand it.
class CameraFixture {
public:
    CameraFixture() {
        camera = test.scene->CreateRoot("MainCamera")->AddComponent<CameraController>();
        camera->speed = 2.0f;
        camera->accuracy = 0.05f;
    }

    // The scene owns the point; the list only keeps its address. The name takes its number from
    // the list's size, so numbering starts again at 0 after the list is cleared.
    Transform* Point(glm::vec3 position, glm::vec3 euler = glm::vec3(0.0f)) {
        SceneObject* point = test.scene->CreateRoot("Point" + std::to_string(points.size()));
        point->transform().localPosition = position;
        point->transform().SetLocalEulerAngles(euler);
        points.push_back(&point->transform());
        return points.back();
    }
    Transform& view() { return camera->sceneObject().transform(); }

    TestEngine test;
    CameraController* camera = nullptr;
    std::vector<Transform*> points;
};

// The absolute value is needed because a quaternion and its negative describe the same rotation.
// The cap at 1 guards acos, which gives NaN if rounding lifts the dot product above 1.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}
}  // namespace

TEST(CameraController, AOnePointPathEndsTheMoveOnItsFirstFrame) {
    CameraFixture fixture;
    fixture.Point({1, 2, -5}, {12, 30, 0});
    fixture.camera->SetPath(fixture.points);
    // The counter is the index of the next target. With one point it already equals the path's
    // size, so no target is left.
    EXPECT_EQ(fixture.camera->pointCounter(), 1);
    EXPECT_EQ(fixture.view().Position(), glm::vec3(1, 2, -5));
    EXPECT_LT(AngleBetween(fixture.view().Rotation(), fixture.points[0]->Rotation()), 0.01f);

    fixture.camera->StartMove();
    fixture.test.Frames(1);
    EXPECT_FALSE(fixture.camera->isMove);
    EXPECT_EQ(fixture.view().Position(), glm::vec3(1, 2, -5));
}

TEST(CameraController, SpeedTwoCoversAFifthOfTheWayInATenthOfASecond) {
    CameraFixture fixture;
    fixture.Point({0, 0, 0});
    fixture.Point({10, 0, 0}, {0, 40, 0});
    fixture.camera->SetPath(fixture.points);
    fixture.camera->StartMove();
    // Each step covers speed * time of the way still left: 2 * 0.1 = 0.2, so 10 units give 2. The
    // next step takes a fifth of the remaining 8 and reaches 3.6, which means the camera slows as
    // it nears the point.
    fixture.test.engine->Step(0.1);
    EXPECT_NEAR(fixture.view().Position().x, 2.0f, 1e-4f);
    // The turn moves the same fifth of the way, by a normalised linear blend.
    glm::quat expected = glm::normalize(glm::quat(1, 0, 0, 0) * 0.8f + fixture.points[1]->Rotation() * 0.2f);
    EXPECT_LT(AngleBetween(fixture.view().Rotation(), expected), 0.01f);
    fixture.test.engine->Step(0.1);
    EXPECT_NEAR(fixture.view().Position().x, 2.0f + 8.0f * 0.2f, 1e-4f);
    EXPECT_TRUE(fixture.camera->isMove);
}

TEST(CameraController, GoesOnToTheNextPointOnceCloseInPlaceAndAngle) {
    CameraFixture fixture;
    fixture.Point({0, 0, 0});
    fixture.Point({1, 0, 0});
    fixture.Point({1, 0, 1}, {0, 20, 0});
    fixture.camera->SetPath(fixture.points);
    fixture.camera->StartMove();
    // If a frame lasts a sixtieth of a second, each leaves 29/30 of the distance. About 0.13
    // remains after 60 frames, still above the accuracy of 0.05, and the limit is passed near
    // frame 89.
    fixture.test.Frames(60);
    EXPECT_EQ(fixture.camera->pointCounter(), 1);
    fixture.test.Frames(60);
    EXPECT_EQ(fixture.camera->pointCounter(), 2);
    fixture.test.Frames(60 * 5);
    EXPECT_FALSE(fixture.camera->isMove);
    EXPECT_EQ(fixture.camera->pointCounter(), 3);
    // The move ends within the accuracy, not exactly on the last point, so the place is compared
    // by distance.
    EXPECT_LT(glm::distance(fixture.view().Position(), glm::vec3(1, 0, 1)), 0.05f);
}

TEST(CameraController, HoldsStillAfterStopMoveUntilTheNextStart) {
    CameraFixture fixture;
    fixture.Point({0, 0, 0});
    fixture.Point({0, 0, 10});
    fixture.camera->SetPath(fixture.points);
    fixture.camera->StartMove();
    fixture.test.Frames(10);
    fixture.camera->StopMove();
    glm::vec3 held = fixture.view().Position();
    ASSERT_GT(held.z, 0.0f);
    fixture.test.Frames(60);
    EXPECT_EQ(fixture.view().Position(), held);
    // Starting again continues from the held place and does not return to the path's start.
    fixture.camera->StartMove();
    fixture.test.Frames(1);
    EXPECT_GT(fixture.view().Position().z, held.z);
}

TEST(CameraController, ViewpointsParkTheCameraAndTheWayBackIsThePathStart) {
    CameraFixture fixture;
    Transform* upgrade = fixture.Point({0, 5, -8}, {20, 0, 0});
    Transform* dress = fixture.Point({0, 1, -3});
    // Point also added the two viewpoints to the list, so it is emptied before the path is built.
    fixture.points.clear();
    fixture.camera->upgradeT = upgrade;
    fixture.camera->dressT = dress;
    fixture.Point({0, 2, -6});
    fixture.Point({0, 2, -2});
    fixture.camera->SetPath(fixture.points);
    fixture.camera->StartMove();
    // Takes the camera off the path's start, so that coming back to it later is a real change.
    fixture.test.Frames(30);

    fixture.camera->ToUpgrade();
    EXPECT_FALSE(fixture.camera->isMove);
    EXPECT_EQ(fixture.view().Position(), glm::vec3(0, 5, -8));
    fixture.camera->ToDress();
    EXPECT_EQ(fixture.view().Position(), glm::vec3(0, 1, -3));
    fixture.camera->BackFromDecors();
    EXPECT_FALSE(fixture.camera->isMove);
    EXPECT_EQ(fixture.view().Position(), glm::vec3(0, 2, -6));
    fixture.camera->ToMainScene();
    EXPECT_TRUE(fixture.camera->isMove);
    // Replay sets the target index back to the second point, as SetPath does.
    fixture.camera->Replay();
    EXPECT_EQ(fixture.camera->pointCounter(), 1);
}

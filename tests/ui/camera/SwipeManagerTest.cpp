/*
 * Feeds presses, moves and releases to the touch service and counts the gestures the swipe
 * detector raises from them. Each step is followed by a frame, in which the detector reads the
 * touches before the frame hook ages them. Tests mostly go through Drag and Tap, and call the
 * touch service themselves where fingers overlap or several events must fall into one frame.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/widgets/TouchInput.h"
#include "support/TestEngine.h"
#include "ui/camera/SwipeManager.h"

namespace {
// A swipe detector over the touch service, with a count of each gesture it raised.
// Each frame ends as a window's does: the game reads the touches, then they age.
class SwipeFixture {
public:
    // The touch service is provided before the detector is created. The hook and the callbacks all
    // capture this, so the fixture must stay at one address while the engine runs.
    SwipeFixture() {
        test.engine->Provide(std::make_unique<TouchInput>());
        touch = test.engine->Service<TouchInput>();
        test.engine->AddFrameHook([this] { touch->EndFrame(); });
        swipes = test.scene->CreateRoot("SwipeManager")->AddComponent<SwipeManager>();
        swipes->OnSwipeLeft = [this] { ++raised["left"]; };
        swipes->OnSwipeRight = [this] { ++raised["right"]; };
        swipes->OnSwipeUp = [this] { ++raised["up"]; };
        swipes->OnSwipeDown = [this] { ++raised["down"]; };
        swipes->OnDoubleTap = [this] { ++raised["double"]; };
    }

    double Now() const { return test.engine->clock().unscaledTime(); }
    void Frame() { test.Frames(1); }
    // One finger down at from, moved to to in steps (canvas points, y down), then lifted.
    void Drag(glm::vec2 from, glm::vec2 to, int steps = 4, int finger = 0) {
        touch->Press(finger, from, Now());
        Frame();
        // The moves are evenly spaced and the last lands on the end point. With 0 steps the loop
        // is skipped, so nothing is divided by zero and the finger only goes down and up.
        for (int i = 1; i <= steps; ++i) {
            touch->Move(finger, glm::mix(from, to, static_cast<float>(i) / steps));
            Frame();
        }
        touch->Release(finger, to, Now());
        Frame();
    }
    void Tap(glm::vec2 at) { Drag(at, at, 0); }
    // Looking up a gesture not raised yet inserts a zero, which leaves Total unchanged.
    int Count(const std::string& gesture) { return raised[gesture]; }
    int Total() const {
        int total = 0;
        for (const auto& [gesture, count] : raised) total += count;
        return total;
    }

    TestEngine test;
    TouchInput* touch = nullptr;
    SwipeManager* swipes = nullptr;
    std::map<std::string, int> raised;
};

// One row of the stroke table.
struct Stroke {
    const char* name;
    glm::vec2 delta;  // canvas pixels, y down
    const char* gesture;  // "" for none
};

// GoogleTest finds this by its argument's type and shows the name instead of the raw bytes of the
// struct.
void PrintTo(const Stroke& stroke, std::ostream* out) { *out << stroke.name; }

class SwipeStrokeTest : public ::testing::TestWithParam<Stroke> {};

// A stroke has to go further than 20 pixels; 20 itself is too short. When both directions are
// equally long, as in the diagonals, the vertical one wins.
const Stroke kStrokes[] = {
    {"FifteenPixelsIsNoSwipe", {-15, 0}, ""},
    {"ExactlyTheThresholdIsNoSwipe", {0, 20}, ""},
    {"TwentyFivePixelsLeft", {-25, 0}, "left"},
    {"Right", {40, 6}, "right"},
    // The screen's y grows downwards, the touches' upwards: a stroke up the screen is up.
    {"UpTheScreen", {3, -60}, "up"},
    {"DownTheScreen", {-5, 60}, "down"},
    {"DiagonalUpRightCountsVertical", {30, -30}, "up"},
    {"DiagonalDownLeftCountsVertical", {-30, 30}, "down"},
};
}  // namespace

TEST_P(SwipeStrokeTest, RaisesTheGestureOfTheStrokeOnce) {
    SwipeFixture fixture;
    glm::vec2 start{540, 960};
    // Drag takes four steps, so the 25 pixel stroke stands at 18.75 after the third and passes the
    // threshold only with the last.
    fixture.Drag(start, start + GetParam().delta);
    std::string gesture = GetParam().gesture;
    if (gesture.empty()) {
        EXPECT_EQ(fixture.Total(), 0);
    } else {
        EXPECT_EQ(fixture.Count(gesture), 1);
        EXPECT_EQ(fixture.Total(), 1);
    }
    // Lifting the finger frees the detector to track another, whether or not a swipe was raised.
    EXPECT_EQ(fixture.swipes->trackedFinger(), -1);
}

// The row's name becomes part of the test's name, so it must be unique and use only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Strokes, SwipeStrokeTest, ::testing::ValuesIn(kStrokes),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(SwipeManager, AFingerSwipesOnlyOncePerTouchDown) {
    SwipeFixture fixture;
    fixture.touch->Press(0, {600, 900}, fixture.Now());
    fixture.Frame();
    // 25 pixels are enough, and the swipe is raised while the finger is still down, not at its
    // release.
    fixture.touch->Move(0, {575, 900});
    fixture.Frame();
    EXPECT_EQ(fixture.Count("left"), 1);
    // These moves go far past the threshold in both directions, yet none counts before the finger
    // is lifted and pressed again.
    for (float x : {500.0f, 400.0f, 700.0f}) {
        fixture.touch->Move(0, {x, 900});
        fixture.Frame();
    }
    fixture.touch->Release(0, {700, 900}, fixture.Now());
    fixture.Frame();
    EXPECT_EQ(fixture.Total(), 1);
}

TEST(SwipeManager, ASecondFingerIsIgnoredWhileTheFirstIsTracked) {
    SwipeFixture fixture;
    fixture.touch->Press(0, {300, 900}, fixture.Now());
    fixture.Frame();
    fixture.touch->Press(1, {700, 900}, fixture.Now());
    fixture.Frame();
    // A stroke of 200 pixels would be a swipe if this finger were tracked.
    fixture.touch->Move(1, {900, 900});
    fixture.Frame();
    EXPECT_EQ(fixture.Total(), 0);
    EXPECT_EQ(fixture.swipes->trackedFinger(), 0);
    // The first finger is still followed after the second one's moves, and 100 pixels up the
    // screen raise its swipe.
    fixture.touch->Move(0, {300, 800});
    fixture.Frame();
    EXPECT_EQ(fixture.Count("up"), 1);
}

TEST(SwipeManager, TwoQuickTapsRaiseOneDoubleTap) {
    SwipeFixture fixture;
    fixture.Tap({540, 960});
    EXPECT_EQ(fixture.Count("double"), 0);
    // The second tap lands a few pixels away, so a double tap does not need the very same place.
    fixture.Tap({545, 962});
    EXPECT_EQ(fixture.Count("double"), 1);
    EXPECT_EQ(fixture.Total(), 1);
}

TEST(SwipeManager, TapsFarApartInTimeAreSingleTaps) {
    SwipeFixture fixture;
    fixture.Tap({540, 960});
    // The idle frames let too much time pass for the next tap to join the first.
    fixture.test.Frames(60);
    fixture.Tap({540, 960});
    EXPECT_EQ(fixture.Count("double"), 0);
}

TEST(SwipeManager, TheVeryFirstTouchCannotEndADoubleTap) {
    // Only a touch that ends after an earlier tracked one has ended arms the double tap,
    // even when the touch service already counts a second tap.
    SwipeFixture fixture;
    // No frame runs between these three calls, so the detector sees only the second press, with
    // its tap count already at 2.
    fixture.touch->Press(0, {540, 960}, fixture.Now());
    fixture.touch->Release(0, {540, 960}, fixture.Now());
    fixture.touch->Press(0, {540, 960}, fixture.Now());
    ASSERT_EQ(fixture.touch->Find(0)->tapCount, 2);
    fixture.Frame();
    fixture.touch->Release(0, {540, 960}, fixture.Now());
    fixture.Frame();
    EXPECT_EQ(fixture.Count("double"), 0);
}

TEST(SwipeManager, MissingCallbacksAreSkipped) {
    SwipeFixture fixture;
    fixture.swipes->OnSwipeLeft = nullptr;
    fixture.swipes->OnDoubleTap = nullptr;
    // The left swipe and the double tap are both recognised here but have nobody to tell, so the
    // total stays 0.
    fixture.Drag({540, 960}, {440, 960});
    fixture.Tap({540, 960});
    fixture.Tap({540, 960});
    EXPECT_EQ(fixture.Total(), 0);
    // A skipped callback must leave the detector working: the next stroke still raises its
    // gesture.
    fixture.Drag({540, 960}, {640, 960});
    EXPECT_EQ(fixture.Count("right"), 1);
}

/*
 * Checks delayed and repeated actions that run on the engine's frames. They are started through
 * static functions, while the fixture puts a CoroutineActions component in the scene beforehand.
 * Each test starts its tasks, advances the frames and looks at what ran and in which order; some
 * actions already run inside the starting call.
 */
#include <gtest/gtest.h>

#include "game/base/CoroutineActions.h"
#include "support/TestEngine.h"

namespace {
class CoroutineActionsTest : public ::testing::Test {
protected:
    void SetUp() override { test.scene->CreateRoot("CoroutineActions")->AddComponent<CoroutineActions>(); }
    TestEngine test;
};

TEST_F(CoroutineActionsTest, ZeroDelayRunsOnTheNextFrameNotInsideTheCall) {
    int runs = 0;
    CoroutineActions::ExecuteAction(0, [&] { ++runs; });
    EXPECT_EQ(runs, 0);
    test.Frames(1);
    EXPECT_EQ(runs, 1);
    test.Frames(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(CoroutineActionsTest, DelaysWaitOutAStoppedClock) {
    bool ran = false;
    CoroutineActions::ExecuteAction(1.0f, [&] { ran = true; });
    test.Frames(30, 1.0 / 60);  // half a second of game time
    test.engine->clock().clockSpeed = 0;
    test.Frames(600, 1.0 / 60);  // ten seconds of an advertisement
    EXPECT_FALSE(ran);
    test.engine->clock().clockSpeed = 1;
    // 30 + 29 frames make 59/60 of a second of running time, just short of the delay; two more
    // pass it. The stopped frames add nothing.
    test.Frames(29, 1.0 / 60);
    EXPECT_FALSE(ran);
    test.Frames(2, 1.0 / 60);
    EXPECT_TRUE(ran);
}

TEST_F(CoroutineActionsTest, ConditionsRunAtOnceOrNeverAsWritten) {
    int runs = 0, ends = 0;
    CoroutineActions::WaitForConditionAndDoAction([] { return true; }, [&] { ++runs; });
    EXPECT_EQ(runs, 1);  // a true condition runs before the call returns
    // The action repeats while the condition returns true. False at the start means no run, only
    // the end callback.
    CoroutineActions::DoActionUntilConditionIsTrue([] { return false; }, [&] { ++runs; }, [&] { ++ends; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(ends, 1);
    int left = 3;
    CoroutineActions::DoActionUntilConditionIsTrue([&] { return left > 0; }, [&] { --left; }, [&] { ++ends; });
    // One step is taken inside the call and the others on later frames.
    EXPECT_EQ(left, 2);
    test.Frames(5);
    EXPECT_EQ(left, 0);
    EXPECT_EQ(ends, 2);
}

TEST_F(CoroutineActionsTest, ChangeFloatPassesEveryStepAndEndsExactly) {
    std::vector<float> values;
    CoroutineActions::ChangeFloat([&](float value) { values.push_back(value); }, 0, 10, 0, 1, false);
    test.Frames(20, 0.1);
    ASSERT_GE(values.size(), 11u);
    EXPECT_FLOAT_EQ(values.front(), 0.0f);
    // Frames of 0.1 seconds over one second give steps of 1. The last value is left out here
    // because it must be exactly 10.
    for (std::size_t i = 1; i + 1 < values.size(); ++i) {
        EXPECT_NEAR(values[i], static_cast<float>(i), 0.01f);
        EXPECT_LT(values[i], 10.0f);
    }
    EXPECT_EQ(values.back(), 10.0f);
}

TEST_F(CoroutineActionsTest, SameDelayRunsInStartOrderAndStopEnds) {
    std::string order;
    CoroutineActions::ExecuteAction(0.5f, [&] { order += "a"; });
    TaskHandle b = CoroutineActions::ExecuteAction(0.5f, [&] { order += "b"; });
    CoroutineActions::ExecuteAction(0.5f, [&] { order += "c"; });
    CoroutineActions::Stop(b);
    CoroutineActions::Stop(TaskHandle{});
    int endless = 0;
    CoroutineActions::OnValueChangeEndless([] { return true; }, [&] { ++endless; });
    test.Frames(60);
    EXPECT_EQ(order, "ac");
    // Once inside the call, then once on each of the 60 frames.
    EXPECT_EQ(endless, 61);
}

TEST_F(CoroutineActionsTest, TasksStartedByTasksWaitForTheirOwnFrame) {
    std::vector<std::int64_t> frames;
    CoroutineActions::ExecuteAction(0, [&] {
        frames.push_back(test.engine->clock().frameCount());
        CoroutineActions::ExecuteAction(0, [&] { frames.push_back(test.engine->clock().frameCount()); });
    });
    test.Frames(3);
    // The inner task is started during frame 1 and runs on frame 2, not later in the same frame.
    EXPECT_EQ(frames, (std::vector<std::int64_t>{1, 2}));
}
}  // namespace

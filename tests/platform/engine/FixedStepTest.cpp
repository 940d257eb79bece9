#include <gtest/gtest.h>

#include <vector>

#include "platform/engine/FixedStep.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/UiDrawList.h"
#include "platform/widgets/UiInput.h"
#include "ui/PlayFixture.h"

namespace {

struct StepCase {
    std::vector<double> realSeconds;
    int steps;  // logic steps due over all of them, at 60 a second
};

TEST(FixedStep, TurnsRealTimeIntoWholeStepsAndCapsAStall) {
    const StepCase cases[] = {
        {{1.0 / 60.0}, 1},
        {{0.5 / 60.0, 0.5 / 60.0}, 1},      // two short frames make one step
        {{0.004, 0.004, 0.004, 0.004}, 0},  // not yet a whole step
        {{0.1}, 6},
        {{5.0}, 15},                        // a stall catches up a quarter of a second only
        {{-1.0, 1.0 / 60.0}, 1},            // a clock that went back adds nothing
    };
    for (const StepCase& c : cases) {
        FixedStep logic;
        int steps = 0;
        for (double seconds : c.realSeconds) steps += logic.Advance(seconds);
        EXPECT_EQ(steps, c.steps) << "first frame " << c.realSeconds.front();
    }
}

// A press recorded at the logic frame where it happened.
struct RecordedPress {
    long frame = 0;
    glm::vec2 point{0.0f};
};

glm::vec2 CentreOf(PlayFixture& play, const std::string& name) {
    std::string error;
    SceneObject* object = play.runner->FindActive(name, error);
    EXPECT_NE(object, nullptr) << error;
    UiDrawList list;
    list.Build(play.app->engine(), nullptr);
    const UiDrawItem* area = object ? list.AreaOf(*object->GetComponent<Button>()) : nullptr;
    EXPECT_NE(area, nullptr) << name << " is not drawn";
    return area ? area->rect.Centre() : glm::vec2(0.0f);
}

void Press(Engine& engine, glm::vec2 point) {
    UiInput& input = *engine.Service<UiInput>();
    input.PointerDown(0, point);
    input.PointerUp(0, point);
}

long Frame(Engine& engine) { return static_cast<long>(engine.clock().frameCount()); }

// Two days played as a headless script plays them, recording every press.
std::vector<RecordedPress> PlayHeadless(PlayFixture& play, long& lastFrame) {
    const std::pair<double, const char*> steps[] = {
        {7.0, "Option1Button"}, {1.5, "NextLevelButton"}, {8.0, "Option2Button"}, {1.5, "NextLevelButton"}};
    std::vector<RecordedPress> presses;
    for (const auto& [seconds, button] : steps) {
        play.Wait(seconds);
        RecordedPress press{Frame(play.app->engine()), CentreOf(play, button)};
        Press(play.app->engine(), press.point);
        presses.push_back(press);
    }
    play.Wait(3.0);
    lastFrame = Frame(play.app->engine());
    return presses;
}

// The same presses replayed as the window does: uneven real frame times
// turned into fixed logic steps, each press delivered before its frame.
void PlayWindowed(PlayFixture& play, const std::vector<RecordedPress>& presses, long lastFrame) {
    Engine& engine = play.app->engine();
    FixedStep logic;
    std::size_t next = 0;
    for (int frame = 0; Frame(engine) < lastFrame; ++frame) {
        double realSeconds = 0.003 + static_cast<double>((frame * 7919) % 41) / 1000.0;
        int steps = logic.Advance(realSeconds);
        for (int i = 0; i < steps && Frame(engine) < lastFrame; ++i) {
            while (next < presses.size() && presses[next].frame == Frame(engine)) Press(engine, presses[next++].point);
            engine.StepLogic(logic.step());
        }
        engine.Draw();
    }
    EXPECT_EQ(next, presses.size());
}

TEST(FixedStep, AWindowedRunOfRecordedInputsEndsInTheHeadlessRunsState) {
    long lastFrame = 0;
    std::vector<RecordedPress> presses;
    nlohmann::json headlessState;
    {
        PlayFixture headless;  // one engine at a time
        presses = PlayHeadless(headless, lastFrame);
        headlessState = headless.State();
    }
    ASSERT_EQ(headlessState["currentLevel"], 2);

    PlayFixture windowed;
    PlayWindowed(windowed, presses, lastFrame);
    EXPECT_EQ(windowed.State(), headlessState);
}

}  // namespace

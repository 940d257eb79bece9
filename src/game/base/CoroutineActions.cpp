/*
 * Runs delayed and repeated actions as step functions that return true once they are done. The
 * public calls wrap their work in such a step and pass it to Start, which runs it once at once;
 * OnLateFrame then runs it once per later frame until it finishes or is stopped. The tasks live in
 * a single scheduler object, which is created on demand in the active scene.
 */
#include "game/base/CoroutineActions.h"

#include <memory>

namespace {
double GameTime() { return Engine::Current().clock().time(); }
float FrameStep() { return Engine::Current().clock().deltaTime(); }
}  // namespace

void CoroutineActions::Initialize() {
    if (sceneObject().parent()) sceneObject().SetParent(nullptr);
    Engine::Current().DontDestroyOnLoad(sceneObject());
    SetEnabled(true);
}

CoroutineActions& CoroutineActions::Scheduler() {
    CoroutineActions* instance = Instance();
    if (instance) return *instance;
    // A scene without its scheduler object still gets one.
    Scene* scene = Engine::Current().activeScene();
    TENDRELL_ASSERT(scene, "scheduling needs a loaded scene");
    scene->CreateRoot("CoroutineActions")->AddComponent<CoroutineActions>();
    instance = Instance();
    TENDRELL_ASSERT(instance, "the scheduler object could not be created");
    return *instance;
}

// The first step runs before the caller has the handle. If it finishes there, nothing is stored
// and the handle matches no task, so stopping it later does nothing.
TaskHandle CoroutineActions::Start(Step step) {
    TaskHandle handle{nextId_++};
    if (step()) return handle;  // ended within its first step
    tasks_.push_back({handle.id, Engine::Current().clock().frameCount(), std::move(step)});
    return handle;
}

void CoroutineActions::OnLateFrame() {
    std::int64_t frame = Engine::Current().clock().frameCount();
    // Tasks started during this pass take their next step on the next frame.
    std::size_t count = tasks_.size();
    for (std::size_t i = 0; i < count && i < tasks_.size(); ++i) {
        if (tasks_[i].stopped || tasks_[i].startedFrame >= frame) continue;
        // A copy runs, so values a step captured and changes here are lost afterwards; only the
        // first run in Start changes the stored step. State that must last between frames belongs
        // behind a pointer, as in ChangeFloat.
        Step step = tasks_[i].step;  // the step may start tasks and grow the list
        if (step() && i < tasks_.size()) tasks_[i].stopped = true;
    }
    std::erase_if(tasks_, [](const Task& task) { return task.stopped; });
}

// Only marks the task, because the list may be in the middle of a pass; OnLateFrame removes it.
// Without a scheduler there is nothing to stop, and none is created.
void CoroutineActions::Stop(TaskHandle task) {
    if (!task || !HasInstance()) return;
    for (auto& entry : Get().tasks_)
        if (entry.id == task.id) entry.stopped = true;
}

// The first step only clears the flag and returns false, so even a delay of 0 runs the action on a
// later frame, not within this call. The small tolerance absorbs rounding in the clock.
TaskHandle CoroutineActions::ExecuteAction(float delay, Action action) {
    double due = GameTime() + delay;
    bool first = true;
    return Scheduler().Start([due, first, action = std::move(action)]() mutable {
        if (first) return (first = false);
        if (GameTime() + 1e-9 < due) return false;
        action();
        return true;
    });
}

// The condition is tested within the call, so the action may run before this returns.
TaskHandle CoroutineActions::WaitForConditionAndDoAction(Condition condition, Action action) {
    return Scheduler().Start([condition = std::move(condition), action = std::move(action)] {
        if (!condition()) return false;
        action();
        return true;
    });
}

// The action repeats while the condition holds; the first false runs endAction, if given, and ends
// the task.
TaskHandle CoroutineActions::DoActionUntilConditionIsTrue(Condition condition, Action action, Action endAction) {
    return Scheduler().Start(
        [condition = std::move(condition), action = std::move(action), endAction = std::move(endAction)] {
            if (!condition()) {
                if (endAction) endAction();
                return true;
            }
            action();
            return false;
        });
}

// From 0 to 10 over a time of 1 with frames of 0.25, action gets 0, 2.5, 5, 7.5 and then exactly
// 10. A time of 0 skips the division and goes straight to the end value. With isInstaSet the start
// value is also applied at once, before the delay.
TaskHandle CoroutineActions::ChangeFloat(std::function<void(float)> action, float from, float to, float delayBefore,
                                         float time, bool isInstaSet) {
    if (isInstaSet) action(from);
    struct State {
        double due;
        bool waiting = true;
        bool first = true;
        float timer = 0.0f;
        float percent = 0.0f;
    };
    auto state = std::make_shared<State>(State{GameTime() + delayBefore});
    return Scheduler().Start([state, action = std::move(action), from, to, time]() {
        if (state->waiting) {
            if (state->first) return (state->first = false);
            if (GameTime() + 1e-9 < state->due) return false;
            state->waiting = false;
        }
        if (state->timer < time) {
            action(from + state->percent * (to - from));
            state->timer += FrameStep();
            state->percent = state->timer / time;
            return false;
        }
        action(to);
        return true;
    });
}

// The step never reports that it is done, so the caller needs the handle to end it.
TaskHandle CoroutineActions::OnValueChangeEndless(Condition condition, Action action) {
    return Scheduler().Start([condition = std::move(condition), action = std::move(action)] {
        if (condition()) action();
        return false;
    });
}

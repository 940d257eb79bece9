#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "game/base/Manager.h"

// A handle to a running task, only needed to stop it; 0 is "none".
struct TaskHandle {
    std::uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// The one scheduler of delayed, repeated and conditional work, on game time:
// every wait stands still while the clock speed is 0. A task's first step runs
// inside the call that starts it; every later step runs on a later frame, in
// the late phase of the frame, in the order the tasks were started. Tasks
// belong to this object, which survives scene changes.
class CoroutineActions : public Manager<CoroutineActions, SingletonKind::AlwaysRebind> {
    TENDRELL_COMPONENT(CoroutineActions)
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    static TaskHandle ExecuteAction(float delay, Action action);
    static TaskHandle WaitForConditionAndDoAction(Condition condition, Action action);
    static TaskHandle DoActionUntilConditionIsTrue(Condition condition, Action action, Action endAction = nullptr);
    static TaskHandle ChangeFloat(std::function<void(float)> action, float from, float to, float delayBefore,
                                  float time, bool isInstaSet);
    static TaskHandle OnValueChangeEndless(Condition condition, Action action);
    static void Stop(TaskHandle task);
    void Link() {}

    void Initialize();
    std::size_t taskCount() const { return tasks_.size(); }

protected:
    void OnLateFrame() override;
    void OnDisable() override { tasks_.clear(); }

private:
    // A step returns true when the task has ended.
    using Step = std::function<bool()>;
    struct Task {
        std::uint32_t id;
        std::int64_t startedFrame;
        Step step;
        bool stopped = false;
    };
    static CoroutineActions& Scheduler();
    TaskHandle Start(Step step);

    std::vector<Task> tasks_;
    std::uint32_t nextId_ = 1;
};

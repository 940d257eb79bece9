#include "ui/DelayShow.h"

#include "platform/engine/SceneObject.h"

void DelayShow::StartDelay() {
    if (!go) return;
    isOpen = false;
    go->SetActive(false);
    // A call that comes while an earlier one still waits restarts the wait:
    // the earlier show would otherwise cut the new delay short.
    CoroutineActions::Stop(pending_);
    pending_ = {};
    if (!shouldOpen) {
        shouldOpen = true;
        return;
    }
    pending_ = CoroutineActions::ExecuteAction(delay, alive_.Guard([this] {
        pending_ = {};
        go->SetActive(true);
        isOpen = true;
    }));
}

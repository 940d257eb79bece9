#pragma once

#include <functional>
#include <memory>

// Dies with its owner. Callbacks that may outlive a component (a rewarded
// video's reward, a delayed action) are guarded by it and do nothing once the
// component is gone.
class AliveToken {
public:
    std::function<void()> Guard(std::function<void()> action) const {
        return [alive = weak(), action = std::move(action)] {
            if (!alive.expired()) action();
        };
    }
    std::weak_ptr<bool> weak() const { return alive_; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

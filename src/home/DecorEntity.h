#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Event.h"

class DecorData;

// Sits on every placed decoration object: shows its object exactly when its
// slot names its item, or when the slot is empty and it is the slot's start
// item. It follows every change of a slot 0.25 seconds later.
class DecorEntity : public Component {
    TENDRELL_COMPONENT(DecorEntity)
public:
    static constexpr float kCheckDelay = 0.25f;

    DecorData* decorData = nullptr;
    std::string decorKey;  // the item, by key, as the template names it
    bool isStartItem = false;

    // The class-wide notification raised after every change of a slot.
    static Event<>& UpdateEvent();
    static void RaiseUpdateEvent() { UpdateEvent().Invoke(); }

    bool ShouldBeShown() const;
    void BeginCheck();
    void Check();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int listener_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

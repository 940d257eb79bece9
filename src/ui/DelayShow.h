#pragma once

#include "game/base/AliveToken.h"
#include "game/base/CoroutineActions.h"
#include "platform/engine/Component.h"

class SceneObject;

// Hides an object and shows it again after a delay of game time, so a panel
// can bring in a part of itself a moment after it opens.
class DelayShow : public Component {
    TENDRELL_COMPONENT(DelayShow)
public:
    SceneObject* go = nullptr;
    float delay = 2.0f;
    bool shouldOpen = true;  // false: the next call only hides, the one after shows again
    bool isOpen = false;

    void StartDelay();

private:
    TaskHandle pending_;
    AliveToken alive_;
};

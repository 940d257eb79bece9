#pragma once

#include "platform/engine/Component.h"

// A one-time hint: started by the game flow or by itself, done once per installation.
class TutorialBase : public Component {
public:
    virtual void StartTutorial() = 0;
    // Shown now and not yet done.
    virtual bool isShowing() const = 0;
    virtual bool isComplete() const = 0;
};

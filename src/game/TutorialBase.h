#pragma once

#include "platform/engine/Component.h"

// A one-time hint: shown once per installation, its completion stored.
class TutorialBase : public Component {
public:
    virtual void StartTutorial() = 0;
    // Shown now and not yet done; for the headless state, which otherwise reads the stored completion.
    virtual bool isShowing() const { return false; }
};

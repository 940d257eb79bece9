#pragma once

#include "platform/engine/Component.h"

// Holds the place of the second install-tracking service in the scene; the
// desktop build has no such service, so it does nothing.
class MyInstallTracker : public Component {
    TENDRELL_COMPONENT(MyInstallTracker)
};

#pragma once

#include <string>

#include "platform/engine/Component.h"

// Fires an animation trigger of its object when the object is tapped.
class PlayAnim : public Component {
    TENDRELL_COMPONENT(PlayAnim)
public:
    std::string parameterName;

protected:
    void OnFirstFrame() override;
};

#pragma once

#include "platform/engine/Component.h"

// Its object's image limits what the object's children draw: they show only
// where the image is not transparent. The image itself is drawn or not.
class Mask : public Component {
    TENDRELL_COMPONENT(Mask)
public:
    bool showMaskGraphic = true;
};

/*
 * Holds a canvas's sort order; PanelMotion moves only animators at or below one.
 */
#pragma once

#include "platform/engine/Component.h"

class Canvas : public Component {
    TENDRELL_COMPONENT(Canvas)
public:
    int sortOrder = 0;
};

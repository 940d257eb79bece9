/*
 * A component that carries just an integer sort order, 0 by default.
 */
#pragma once

#include "platform/Component.h"

class Canvas : public Component {
    TENDRELL_COMPONENT(Canvas)
public:
    int sortOrder = 0;
};

#pragma once

#include "platform/engine/Component.h"

// Fits its raw image to the parent's height, keeping its shape.
class RawImageToParentSize : public Component {
    TENDRELL_COMPONENT(RawImageToParentSize)
public:
    void SizeToParentHeight();

protected:
    void OnCreate() override { SizeToParentHeight(); }
};

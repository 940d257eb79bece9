#pragma once

#include "platform/engine/Component.h"

// Scales its image to cover the parent: the image fills the parent and
// overflows it on one side, keeping its shape (a backdrop on any screen).
class ImageToParentSize : public Component {
    TENDRELL_COMPONENT(ImageToParentSize)
public:
    void SizeToParent();

protected:
    void OnCreate() override { SizeToParent(); }
};

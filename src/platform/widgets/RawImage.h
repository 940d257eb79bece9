#pragma once

#include "platform/widgets/Image.h"

// A texture shown whole, stretched over its rectangle. Its texture is named
// like a sprite (assets/sprites/<name>.png) and drawn as an image of it.
class RawImage : public Image {
    TENDRELL_COMPONENT(RawImage)
};

#pragma once

#include <glm/glm.hpp>

#include "platform/render/TextLayout.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/UiRect.h"

// How a label's text is laid out and where it sits in its box. The renderer
// draws through it and the text-fit checks measure through it, so both see
// the same lines at the same size.
class LabelText {
public:
    // The layout of a label drawn over box (frame pixels) at the motion scale
    // itemScale, on a frame of frameScale pixels per canvas pixel.
    static TextLayout::Style StyleOf(const TextLabel& label, const Rect& box, glm::vec2 itemScale, float frameScale,
                                     int languageIndex);
    // Where a laid-out block of width x height (already scaled) sits in box.
    static glm::vec2 Place(const TextLabel& label, const Rect& box, float width, float height, bool fits);
};

/*
 * Turns a label and its box into layout limits, then places the finished block in that box.
 * StyleOf gives sizes in whole frame pixels, while Place aligns by the block's drawn size.
 */
#include "platform/render/LabelText.h"

#include <algorithm>
#include <cmath>

TextLayout::Style LabelText::StyleOf(const TextLabel& label, const Rect& box, glm::vec2 itemScale, float frameScale,
                                     int languageIndex) {
    // Laid out at the rest size; motion only scales the finished texture.
    TextLayout::Style style;
    style.pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * frameScale)));
    style.minPixelSize = std::max(1, static_cast<int>(std::lround(label.MinFontSize() * frameScale)));
    style.bold = label.bold;
    style.alignment = label.alignment;
    // The box already includes itemScale, so dividing gives the rest width: 300 at 1.5 allows 200.
    // The minimum of 1 matters because TextLayout reads 0 as no limit.
    style.maxWidth = std::max(1, static_cast<int>(box.width / itemScale.x));
    style.maxHeight = std::max(1, static_cast<int>(box.height / itemScale.y));
    style.shrinkToFit = label.shrinkToFit;
    style.languageIndex = languageIndex;
    return style;
}

glm::vec2 LabelText::Place(const TextLabel& label, const Rect& box, float width, float height, bool fits) {
    float x = label.alignment == TextAlignment::Left    ? box.x
              : label.alignment == TextAlignment::Right ? box.x + box.width - width
                                                        : box.x + (box.width - width) * 0.5f;
    // A block 40 high in a box 30 high starts 5 above the box here.
    float y = box.y + (box.height - height) * 0.5f;
    // Too long even when shrunk: its first lines stay inside the box.
    if (!fits) y = std::max(y, box.y);
    return {x, y};
}

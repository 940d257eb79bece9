/*
 * Describes a text label's content and look, and works out how far its font may shrink.
 */
#pragma once

#include <algorithm>
#include <string>
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

enum class TextAlignment { Left, Center, Right };


class TextLabel : public Component {
    TENDRELL_COMPONENT(TextLabel)
public:
    std::string text;
    glm::vec4 color{0.2f, 0.16f, 0.22f, 1.0f};
    float fontSize = 48.0f;
    bool bold = false;
    TextAlignment alignment = TextAlignment::Center;
    bool shrinkToFit = true;
    // The smallest size shrinking may reach; 0: kMinFontScale of fontSize.
    float minFontSize = 0.0f;

    static constexpr float kMinFontScale = 0.7f;
    // With fontSize 48, an unset minimum gives 33.6, while a minimum of 60 is capped at 48, so the
    // result never exceeds a positive fontSize.
    float MinFontSize() const { return minFontSize > 0.0f ? std::min(minFontSize, fontSize) : fontSize * kMinFontScale; }
};

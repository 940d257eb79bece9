#pragma once

#include <memory>
#include <string>
#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/widgets/Texture2D.h"

enum class ImageFill { None, Horizontal, Vertical, Radial };


class Image : public Component {
    TENDRELL_COMPONENT(Image)
public:
    std::string sprite;  // a sprite name under assets/sprites, or empty for a plain shape
    std::shared_ptr<const Texture2D> texture;  // made at run time; drawn instead of the sprite
    glm::vec4 color{1.0f};
    float fillAmount = 1.0f;
    ImageFill fill = ImageFill::None;
    float cornerRadius = 0.0f;  // reference pixels; rounded panels
    bool raycastTarget = true;
};

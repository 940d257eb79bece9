#pragma once

#include <memory>

#include "platform/engine/Component.h"

class Image;
class Texture2D;

// Turns a picture's shape into a hole: the object's image becomes a white
// field twice the picture's size with the picture's shape cut out, and a mask
// that does not draw itself, so the object's children show everywhere except
// through the hole (a spotlight over what the player should press).
class InverseMask : public Component {
    TENDRELL_COMPONENT(InverseMask)
public:
    Image* targetImage = nullptr;

    // The field for a source of W x H: 2W x 2H of opaque white, the source's
    // transparent pixels opaque and its drawn ones clear in the middle.
    static std::shared_ptr<Texture2D> Invert(const Texture2D& source);

protected:
    void OnCreate() override;

private:
    std::shared_ptr<const Texture2D> SourceOf(const Image& target) const;

    std::shared_ptr<Texture2D> texture;
    Image* image = nullptr;
};

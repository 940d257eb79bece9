#pragma once

#include <glm/glm.hpp>

class Image;
class RawImage;

// Fits an image to its parent's rectangle keeping its texture's shape. Each
// returns the size it set, or the size the image already had when it has no
// parent rectangle or no texture. `padding` is the fraction left free.
class CanvasExtension {
public:
    static glm::vec2 SizeToParent(Image& image, float padding = 0.0f);
    static glm::vec2 SizeToParentHeight(Image& image, float padding = 0.0f);
    static glm::vec2 SizeToParentWidth(Image& image, float padding = 0.0f);
    static glm::vec2 SizeToParent(RawImage& image, float padding = 0.0f);
    static glm::vec2 SizeToParentHeight(RawImage& image, float padding = 0.0f);

private:
    struct Bounds {
        bool width, height;  // which sides of the parent bound the image
    };
    static glm::vec2 Fit(Image& image, float padding, Bounds bounds);
};

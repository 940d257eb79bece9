#pragma once

#include <optional>
#include <string>

#include <glm/glm.hpp>

class Engine;

// Facts about a sprite's file (assets/sprites/<name>.png) that layout needs
// before anything is drawn.
class SpriteFile {
public:
    // Width and height in pixels, from the file's header; none when the file
    // is missing or is not a PNG.
    static std::optional<glm::ivec2> PixelSize(const Engine& engine, const std::string& sprite);
};

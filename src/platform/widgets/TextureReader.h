#pragma once

#include <memory>
#include <string>

class Texture2D;

// Reads a sprite's pixels (assets/sprites/<name>.png) for the game to work on.
class TextureReader {
public:
    virtual ~TextureReader() = default;
    // Null when the file cannot be read (logged).
    virtual std::shared_ptr<Texture2D> ReadSprite(const std::string& sprite) = 0;
};

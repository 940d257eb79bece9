#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

// A texture whose pixels the game reads and writes (row 0 at the top, as
// image files store them), in 8-bit RGBA with straight alpha. Apply marks
// the written pixels for drawing; the renderer uploads each applied version once.
class Texture2D {
public:
    Texture2D(int width, int height, bool mipmaps = true);

    int width() const { return width_; }
    int height() const { return height_; }
    bool mipmaps() const { return mipmaps_; }

    // Components 0 to 1. Points outside the texture are ignored or read as clear.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, glm::vec4 color);
    void Fill(glm::vec4 color);
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }

private:
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    std::size_t Offset(int x, int y) const { return (static_cast<std::size_t>(y) * width_ + x) * 4; }

    int width_, height_;
    bool mipmaps_;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 0;
};

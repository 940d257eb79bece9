/*
 * Keeps an image as rows of four-byte pixels, converting between bytes and 0..1 components. Writes
 * leave the version alone, so a batch of them needs one Apply afterwards.
 */
#include "platform/widgets/Texture2D.h"

#include <algorithm>
#include <cmath>

namespace {
// Clamping first keeps the rounded result within a byte: 0.5 becomes 128, and 1.7 becomes 255.
std::uint8_t Byte(float component) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(component, 0.0f, 1.0f) * 255.0f));
}
}  // namespace

// Negative sizes become 0, leaving no pixels and every point outside. The buffer is sized from the
// clamped members, which are declared before it and so initialized first.
Texture2D::Texture2D(int width, int height, bool mipmaps)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      mipmaps_(mipmaps),
      pixels_(static_cast<std::size_t>(width_) * height_ * 4, 0) {}

glm::vec4 Texture2D::GetPixel(int x, int y) const {
    if (!Inside(x, y)) return glm::vec4(0.0f);
    const std::uint8_t* p = &pixels_[Offset(x, y)];
    return glm::vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Texture2D::SetPixel(int x, int y, glm::vec4 color) {
    if (!Inside(x, y)) return;
    std::uint8_t* p = &pixels_[Offset(x, y)];
    for (int c = 0; c < 4; ++c) p[c] = Byte(color[c]);
}

void Texture2D::Fill(glm::vec4 color) {
    const std::uint8_t bytes[4] = {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)};
    // The buffer's length is a multiple of four, so i % 4 is the channel.
    for (std::size_t i = 0; i < pixels_.size(); ++i) pixels_[i] = bytes[i % 4];
}

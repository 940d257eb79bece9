/*
 * Reads a sprite's size from the first bytes of its PNG file without decoding the image. Any
 * failed check gives an empty result.
 */
#include "platform/widgets/SpriteFile.h"

#include <cstdint>
#include <string_view>

#include "platform/engine/BoundedFile.h"
#include "platform/engine/Engine.h"

namespace {
constexpr std::size_t kHeaderBytes = 24;  // signature, then the IHDR chunk's length, name, width, height
constexpr std::string_view kSignature{"\x89PNG\r\n\x1a\n", 8};

// The cast to unsigned char keeps bytes of 0x80 and above from sign-extending over the higher
// bits. Bytes 00 00 01 00 give 256.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}
}  // namespace

std::optional<glm::ivec2> SpriteFile::PixelSize(const Engine& engine, const std::string& sprite) {
    // Rejecting ".." keeps a name from climbing out of the sprites directory.
    if (sprite.empty() || sprite.find("..") != std::string::npos) return std::nullopt;
    BoundedFile::Read read =
        BoundedFile::ReadAtMost(engine.contentDirectory() / "sprites" / (sprite + ".png"), kHeaderBytes);
    const std::string& bytes = read.text;
    // The length check comes first, so the reads at offsets 12 to 23 stay inside the string.
    if (!read.ok || bytes.size() < kHeaderBytes || bytes.compare(0, kSignature.size(), kSignature) != 0 ||
        bytes.compare(12, 4, "IHDR") != 0)
        return std::nullopt;
    std::uint32_t width = BigEndian(bytes, 16), height = BigEndian(bytes, 20);
    // Sides up to 65536 pass, which also keeps the conversion to int in range.
    if (width == 0 || height == 0 || width > 1u << 16 || height > 1u << 16) return std::nullopt;
    return glm::ivec2(static_cast<int>(width), static_cast<int>(height));
}

/*
 * Loads sprite files and uploads pictures made at run time, both as premultiplied RGBA textures.
 * Sprite reads a file once per name and remembers failures too; Generated finds a picture by its
 * address and uploads it again when its version has changed. Both multiply colour by alpha first
 * and then hand the pixels to Upload, which builds the smaller levels itself with HalfSize.
 * Returned pointers lead into map nodes, so they stay valid while other entries come and go.
 */
#include "platform/render/GlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "platform/desktop/SdlSpriteFile.h"
#include "platform/widgets/Texture2D.h"

namespace {
// The next smaller mipmap level: each pixel the mean of up to 2 x 2 (the
// pixels are premultiplied, so edges stay clean).
std::vector<std::uint8_t> HalfSize(const std::vector<std::uint8_t>& pixels, int width, int height, int& halfWidth,
                                   int& halfHeight) {
    // Rounds down but not below 1: a width of 5 gives 2, and the fifth column is left out.
    halfWidth = std::max(1, width / 2);
    halfHeight = std::max(1, height / 2);
    std::vector<std::uint8_t> half(static_cast<std::size_t>(halfWidth) * halfHeight * 4);
    for (int y = 0; y < halfHeight; ++y)
        for (int x = 0; x < halfWidth; ++x)
            for (int c = 0; c < 4; ++c) {
                int sum = 0;
                for (int dy = 0; dy < 2; ++dy)
                    for (int dx = 0; dx < 2; ++dx) {
                        // The clamp matters for a side of 1, where the same row or column is read
                        // twice and the divisor stays 4.
                        int sx = std::min(2 * x + dx, width - 1), sy = std::min(2 * y + dy, height - 1);
                        sum += pixels[(static_cast<std::size_t>(sy) * width + sx) * 4 + c];
                    }
                // Adding 2 rounds to nearest: 10, 10, 11, 11 sum to 42 and give 11.
                half[(static_cast<std::size_t>(y) * halfWidth + x) * 4 + c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
    return half;
}
}  // namespace

GlTextureCache::GlTextureCache(std::filesystem::path spritesDirectory) : directory_(std::move(spritesDirectory)) {
    IMG_Init(IMG_INIT_PNG);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [name, texture] : textures_)
        if (texture.id) glDeleteTextures(1, &texture.id);
    for (auto& [source, made] : made_)
        if (made.texture.id) glDeleteTextures(1, &made.texture.id);
}

const GlTextureCache::Texture* GlTextureCache::Sprite(const std::string& name) {
    // The entry is made before the file is read, so a failed read leaves id 0 behind and later
    // calls return null without touching the disk.
    auto [it, added] = textures_.try_emplace(name);
    Texture& texture = it->second;
    if (!added) return texture.id ? &texture : nullptr;
    std::optional<SdlSpriteFile::Pixels> read = SdlSpriteFile::Read(directory_, name);
    if (!read) return nullptr;
    // Premultiplied, so that filtering and the mipmaps keep edges clean.
    std::vector<std::uint8_t> pixels = std::move(read->rgba);
    // Adding 127 rounds to nearest: colour 200 at alpha 128 becomes 100, and alpha 255 leaves a
    // colour unchanged.
    for (std::size_t at = 0; at < pixels.size(); at += 4)
        for (std::size_t c = 0; c < 3; ++c)
            pixels[at + c] = static_cast<std::uint8_t>((pixels[at + c] * pixels[at + 3] + 127) / 255);
    texture.width = read->width;
    texture.height = read->height;
    // Upload takes the size from the texture, so width and height must be set by now.
    Upload(texture, std::move(pixels), true);
    return &texture;
}

const GlTextureCache::Texture* GlTextureCache::Generated(const std::shared_ptr<const Texture2D>& source) {
    // Textures whose owners let them go are deleted first, so an address
    // used again never finds an old picture.
    for (auto it = made_.begin(); it != made_.end();) {
        if (!it->second.source.expired()) {
            ++it;
            continue;
        }
        if (it->second.texture.id) glDeleteTextures(1, &it->second.texture.id);
        it = made_.erase(it);
    }
    if (!source || source->width() == 0 || source->height() == 0) return nullptr;
    Made& made = made_[source.get()];
    // An unchanged version means the uploaded pixels still hold. Otherwise the old texture is
    // deleted and a new id made, so callers should read the id afresh for each draw.
    if (made.texture.id && made.version == source->version()) return &made.texture;
    if (made.texture.id) glDeleteTextures(1, &made.texture.id);
    made.source = source;
    made.version = source->version();
    made.texture = {0, source->width(), source->height()};
    // A copy, because the source keeps its own pixels unmultiplied.
    std::vector<std::uint8_t> pixels = source->pixels();
    for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
        for (int c = 0; c < 3; ++c) pixels[i + c] = static_cast<std::uint8_t>((pixels[i + c] * pixels[i + 3] + 127) / 255);
    Upload(made.texture, std::move(pixels), source->mipmaps());
    return &made.texture;
}

void GlTextureCache::Upload(Texture& texture, std::vector<std::uint8_t> pixels, bool mipmaps) {
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The mipmaps are made here: the driver's own costs software GL a tenth
    // of a second the first time.
    int level = 0, width = texture.width, height = texture.height;
    // Goes down to 1 x 1, for example 5 x 2, 2 x 1, 1 x 1: with a mipmap filter a chain that stops
    // early leaves the texture incomplete.
    while (true) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        if (!mipmaps || (width == 1 && height == 1)) break;
        int halfWidth = 0, halfHeight = 0;
        pixels = HalfSize(pixels, width, height, halfWidth, halfHeight);
        width = halfWidth;
        height = halfHeight;
        ++level;
    }
    // Without mipmaps the filter must be set too, since GL's default one expects the smaller
    // levels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

#include "platform/render/GlTextureCache.h"

#include <SDL.h>
#include <SDL_image.h>
#include <epoxy/gl.h>

#include <vector>

#include "platform/engine/Log.h"

GlTextureCache::GlTextureCache(std::filesystem::path spritesDirectory) : directory_(std::move(spritesDirectory)) {
    IMG_Init(IMG_INIT_PNG);
}

GlTextureCache::~GlTextureCache() {
    for (auto& [name, texture] : textures_)
        if (texture.id) glDeleteTextures(1, &texture.id);
}

const GlTextureCache::Texture* GlTextureCache::Sprite(const std::string& name) {
    auto [it, added] = textures_.try_emplace(name);
    Texture& texture = it->second;
    if (!added) return texture.id ? &texture : nullptr;
    std::filesystem::path file = directory_ / (name + ".png");
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("Sprite \"" + name + "\" cannot be read from " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* in = row + x * 4;
            std::uint8_t* out = &pixels[(static_cast<std::size_t>(y) * rgba->w + x) * 4];
            for (int c = 0; c < 3; ++c) out[c] = static_cast<std::uint8_t>((in[c] * in[3] + 127) / 255);
            out[3] = in[3];
        }
    }
    SDL_UnlockSurface(rgba);
    texture.width = rgba->w;
    texture.height = rgba->h;
    SDL_FreeSurface(rgba);
    glGenTextures(1, &texture.id);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width, texture.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return &texture;
}

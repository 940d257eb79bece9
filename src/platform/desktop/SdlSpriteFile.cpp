/*
 * Loads one PNG and returns its pixels as tightly packed RGBA bytes, or nothing after logging why.
 * The image passes through two SDL surfaces, the loaded one and its RGBA conversion, and both are
 * freed before the result is returned.
 */
#include "platform/desktop/SdlSpriteFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "platform/engine/Log.h"

std::optional<SdlSpriteFile::Pixels> SdlSpriteFile::Read(const std::filesystem::path& directory,
                                                         const std::string& sprite) {
    if (sprite.empty() || sprite.find("..") != std::string::npos) {
        Log::Warning("No sprite \"" + sprite + "\" to read");
        return std::nullopt;
    }
    std::filesystem::path file = directory / (sprite + ".png");
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // ABGR8888 names the packed value from its highest byte, so on a little-endian machine the
    // bytes in memory run R, G, B, A.
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("Sprite \"" + sprite + "\" cannot be read from " + file.string() + ": " + IMG_GetError());
        return std::nullopt;
    }
    Pixels pixels;
    pixels.width = rgba->w;
    pixels.height = rgba->h;
    pixels.rgba.resize(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // A surface row may be padded: pitch can exceed the width * 4 bytes of pixels, so rows are
        // copied one at a time.
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        std::copy_n(row, rowBytes, pixels.rgba.begin() + static_cast<std::ptrdiff_t>(y * rowBytes));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return pixels;
}

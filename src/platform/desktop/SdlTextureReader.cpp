#include "platform/desktop/SdlTextureReader.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/engine/Log.h"
#include "platform/widgets/Texture2D.h"

std::shared_ptr<Texture2D> SdlTextureReader::ReadSprite(const std::string& sprite) {
    if (sprite.empty() || sprite.find("..") != std::string::npos) {
        Log::Warning("No sprite \"" + sprite + "\" to read");
        return nullptr;
    }
    std::filesystem::path file = directory_ / (sprite + ".png");
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (loaded) SDL_FreeSurface(loaded);
    if (!rgba) {
        Log::Warning("Sprite \"" + sprite + "\" cannot be read from " + file.string() + ": " + IMG_GetError());
        return nullptr;
    }
    auto texture = std::make_shared<Texture2D>(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const std::uint8_t* in = row + x * 4;
            texture->SetPixel(x, y, glm::vec4(in[0], in[1], in[2], in[3]) / 255.0f);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    texture->Apply();
    return texture;
}

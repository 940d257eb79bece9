/*
 * Declares a texture reader that keeps the sprites folder it is given and looks up each sprite
 * name below it.
 */
#pragma once

#include <filesystem>

#include "platform/widgets/TextureReader.h"

// Sprite pixels through SDL_image.
class SdlTextureReader : public TextureReader {
public:
    explicit SdlTextureReader(std::filesystem::path spritesDirectory) : directory_(std::move(spritesDirectory)) {}
    std::shared_ptr<Texture2D> ReadSprite(const std::string& sprite) override;

private:
    std::filesystem::path directory_;
};

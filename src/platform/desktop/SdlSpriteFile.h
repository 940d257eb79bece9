#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A sprite's PNG read through SDL_image as straight (not premultiplied) RGBA,
// top row first. The renderer's textures and the pixels the game reads both
// come from here, so both refuse the same names and log the same failures.
class SdlSpriteFile {
public:
    struct Pixels {
        int width = 0, height = 0;
        std::vector<std::uint8_t> rgba;
    };
    // <directory>/<sprite>.png; a name that climbs out of the folder is refused.
    static std::optional<Pixels> Read(const std::filesystem::path& directory, const std::string& sprite);
};

#pragma once

#include <filesystem>
#include <map>
#include <string>

// Sprites from assets/sprites/<name>.png as textures, loaded when first
// drawn, with premultiplied alpha so their edges blend cleanly.
class GlTextureCache {
public:
    struct Texture {
        unsigned int id = 0;
        int width = 0, height = 0;
    };

    explicit GlTextureCache(std::filesystem::path spritesDirectory);
    ~GlTextureCache();
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    // Null when the sprite cannot be read (logged once per name).
    const Texture* Sprite(const std::string& name);

private:
    std::filesystem::path directory_;
    std::map<std::string, Texture> textures_;  // id 0: known to be missing
};

#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Texture2D;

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
    // A texture the game made, uploaded again whenever it applies new pixels.
    const Texture* Generated(const std::shared_ptr<const Texture2D>& source);

private:
    struct Made {
        std::weak_ptr<const Texture2D> source;
        std::uint64_t version = 0;
        Texture texture;
    };
    // Premultiplied RGBA8 pixels into a new texture, with mipmaps when asked.
    static void Upload(Texture& texture, std::vector<std::uint8_t> pixels, bool mipmaps);

    std::filesystem::path directory_;
    std::map<std::string, Texture> textures_;  // id 0: known to be missing
    std::map<const Texture2D*, Made> made_;
};

/*
 * Builds a Texture2D from the bytes SdlSpriteFile reads, turning each channel from 0..255 into
 * 0..1; a failed read gives null.
 */
#include "platform/desktop/SdlTextureReader.h"

#include "platform/desktop/SdlSpriteFile.h"
#include "platform/widgets/Texture2D.h"

std::shared_ptr<Texture2D> SdlTextureReader::ReadSprite(const std::string& sprite) {
    std::optional<SdlSpriteFile::Pixels> read = SdlSpriteFile::Read(directory_, sprite);
    if (!read) return nullptr;
    auto texture = std::make_shared<Texture2D>(read->width, read->height);
    for (int y = 0; y < read->height; ++y)
        for (int x = 0; x < read->width; ++x) {
            // Four bytes per pixel: at width 10, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
            const std::uint8_t* in = &read->rgba[(static_cast<std::size_t>(y) * read->width + x) * 4];
            texture->SetPixel(x, y, glm::vec4(in[0], in[1], in[2], in[3]) / 255.0f);
        }
    texture->Apply();
    return texture;
}

/*
 * Builds an inverted copy of a picture in memory and uses it as the object's mask. The work
 * happens once, on creation, so the target image must be set before that.
 */
#include "ui/InverseMask.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/Texture2D.h"
#include "platform/widgets/TextureReader.h"

std::shared_ptr<Texture2D> InverseMask::Invert(const Texture2D& source) {
    int width = source.width(), height = source.height();
    auto field = std::make_shared<Texture2D>(2 * width, 2 * height, true);
    field->Fill(glm::vec4(1.0f));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Even a faintly drawn pixel counts as drawn, so soft edges are cut out completely.
            float a = source.GetPixel(x, y).a <= 0.0f ? 1.0f : 0.0f;
            // The half-size offset centres the picture: pixel (0, 0) of a 4 x 4 source lands on
            // (2, 2) of the 8 x 8 field.
            field->SetPixel(x + width / 2, y + height / 2, glm::vec4(a));
        }
    field->Apply();
    return field;
}

std::shared_ptr<const Texture2D> InverseMask::SourceOf(const Image& target) const {
    if (target.texture) return target.texture;
    auto* reader = Engine::Current().Service<TextureReader>();
    return reader ? reader->ReadSprite(target.sprite) : nullptr;
}

void InverseMask::OnCreate() {
    SceneObject& object = sceneObject();
    std::shared_ptr<const Texture2D> source = targetImage ? SourceOf(*targetImage) : nullptr;
    // Leaving here adds no Mask, which NextLevelSpotlight takes as the sign of failure.
    if (!source) {
        Log::Warning("InverseMask on " + object.name() + " has no picture to cut out");
        return;
    }
    texture = Invert(*source);
    image = object.GetComponent<Image>();
    if (!image) image = object.AddComponent<Image>();
    image->texture = texture;
    image->sprite.clear();
    auto* mask = object.GetComponent<Mask>();
    if (!mask) mask = object.AddComponent<Mask>();
    mask->showMaskGraphic = false;
}

/*
 * Sizes an image to the largest rectangle of its texture's shape that stays within the chosen
 * sides of its parent. The public functions differ only in which sides they pass as bounds; Fit
 * does the work for both image types. It measures the parent, swaps the bounds for an image on its
 * side, picks the size and applies it about the image's centre.
 */
#include "ui/CanvasExtension.h"

#include <cmath>
#include <limits>
#include <optional>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/SpriteFile.h"
#include "platform/widgets/UiRect.h"

namespace {
const UiRect* ParentRect(const SceneObject& object) {
    // The nearest ancestor with a rectangle counts as the parent, so plain grouping nodes in
    // between are skipped.
    for (SceneObject* parent = object.parent(); parent; parent = parent->parent())
        if (auto* rect = parent->GetComponent<UiRect>()) return rect;
    return nullptr;
}

// Lying on its side (90 or 270 degrees about the view axis), it fills the
// parent's other side.
bool OnItsSide(const SceneObject& object) {
    long degrees = std::lround(object.transform().LocalEulerAngles().z);
    // The remainder keeps the sign in C++, so 180 is added first: -90 gives 90, 270 gives 90 and
    // 180 gives 0.
    return ((degrees % 180) + 180) % 180 == 90;
}

// Resizes about the rectangle's centre, whatever its anchors.
void SetCanvasSize(UiRect& rect, glm::vec2 size) {
    Rect now = rect.CanvasRect();
    // Half the change goes to each side: from 100 to 160 wide, the left edge moves by -30 and the
    // right by +30. A smaller size makes this negative.
    glm::vec2 grow = (size - glm::vec2(now.width, now.height)) * 0.5f;
    rect.offsetMin -= grow;
    rect.offsetMax += grow;
}
}  // namespace

glm::vec2 CanvasExtension::Fit(Image& image, float padding, Bounds bounds) {
    SceneObject& object = image.sceneObject();
    auto* rect = object.GetComponent<UiRect>();
    if (!rect) return glm::vec2(0.0f);
    Rect current = rect->CanvasRect();
    glm::vec2 size{current.width, current.height};
    const UiRect* parent = ParentRect(object);
    if (!parent) return size;
    std::optional<glm::ivec2> texture = SpriteFile::PixelSize(Engine::Current(), image.sprite);
    if (!texture) {
        Log::Warning("Cannot fit " + object.name() + " to its parent: no texture \"" + image.sprite + "\"");
        return size;
    }
    constexpr float kUnbounded = std::numeric_limits<float>::infinity();
    Rect area = parent->CanvasRect();
    float boundWidth = bounds.width ? area.width : kUnbounded;
    float boundHeight = bounds.height ? area.height : kUnbounded;
    // The bounds are the parent's sides, but the size is set along the image's own axes, so a
    // quarter turn exchanges them.
    if (OnItsSide(object)) std::swap(boundWidth, boundHeight);
    float aspect = static_cast<float>(texture->x) / static_cast<float>(texture->y);
    // An unbounded side skips the padding, because a padding of 1 would multiply infinity by 0 and
    // give NaN.
    auto kept = [keep = 1.0f - padding](float bound) { return std::isinf(bound) ? bound : keep * bound; };
    float height = kept(boundHeight);
    float width = aspect * height;
    // Height is tried first. A 400 by 200 texture in a 1000 by 800 parent with padding 0.1 gives
    // 1440 by 720, wider than 900, so it becomes 900 by 450. With no height bound the width is
    // infinite and this branch makes both finite.
    if (width > kept(boundWidth)) {
        width = kept(boundWidth);
        height = width / aspect;
    }
    SetCanvasSize(*rect, {width, height});
    return {width, height};
}

glm::vec2 CanvasExtension::SizeToParent(Image& image, float padding) { return Fit(image, padding, {true, true}); }
glm::vec2 CanvasExtension::SizeToParentHeight(Image& image, float padding) {
    return Fit(image, padding, {false, true});
}
glm::vec2 CanvasExtension::SizeToParentWidth(Image& image, float padding) { return Fit(image, padding, {true, false}); }
glm::vec2 CanvasExtension::SizeToParent(RawImage& image, float padding) { return Fit(image, padding, {true, true}); }
glm::vec2 CanvasExtension::SizeToParentHeight(RawImage& image, float padding) {
    return Fit(image, padding, {false, true});
}

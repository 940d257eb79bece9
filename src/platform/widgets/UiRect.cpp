/*
 * Works out a rectangle's place on the canvas from its anchors and offsets, and sets these for
 * common layouts.
 */
#include "platform/widgets/UiRect.h"

#include "platform/engine/SceneObject.h"

Rect UiRect::CanvasRect() const {
    Rect parentRect{0, 0, kCanvasWidth, kCanvasHeight};
    // Takes the nearest ancestor with a UiRect, which resolves its own ancestors in turn; without
    // one the whole canvas is the parent.
    for (SceneObject* parent = sceneObject().parent(); parent; parent = parent->parent()) {
        if (auto* rect = parent->GetComponent<UiRect>()) {
            parentRect = rect->CanvasRect();
            break;
        }
    }
    // In a parent 1080 wide at x 0, anchors of 0.5 with offsets -50 and 50 give left 490 and width
    // 100.
    float left = parentRect.x + parentRect.width * anchorMin.x + offsetMin.x;
    float top = parentRect.y + parentRect.height * anchorMin.y + offsetMin.y;
    float right = parentRect.x + parentRect.width * anchorMax.x + offsetMax.x;
    float bottom = parentRect.y + parentRect.height * anchorMax.y + offsetMax.y;
    return {left, top, right - left, bottom - top};
}

// Leaves the anchors alone, so center is measured from them.
void UiRect::SetCenterSize(glm::vec2 center, glm::vec2 size) {
    offsetMin = center - size * 0.5f;
    offsetMax = center + size * 0.5f;
}

void UiRect::Stretch(float inset) {
    anchorMin = {0.0f, 0.0f};
    anchorMax = {1.0f, 1.0f};
    offsetMin = {inset, inset};
    offsetMax = {-inset, -inset};
}

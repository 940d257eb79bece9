/*
 * Sizes an image to cover its parent by trying both fits and keeping the wider.
 */
#include "ui/ImageToParentSize.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/CanvasExtension.h"

void ImageToParentSize::SizeToParent() {
    auto* image = sceneObject().GetComponent<Image>();
    if (!image) {
        Log::Warning("ImageToParentSize on " + sceneObject().name() + " has no image");
        return;
    }
    // Each call also resizes the image, so the width fit stands unless the last line redoes the
    // height fit. For a square picture in a 100 x 200 parent, 200 beats 100.
    float heightFitWidth = CanvasExtension::SizeToParentHeight(*image).x;
    float widthFitWidth = CanvasExtension::SizeToParentWidth(*image).x;
    if (heightFitWidth > widthFitWidth) CanvasExtension::SizeToParentHeight(*image);
}

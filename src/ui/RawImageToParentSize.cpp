/*
 * Looks up the raw image at each call and leaves the fitting to CanvasExtension; without an image
 * it logs a warning and changes nothing.
 */
#include "ui/RawImageToParentSize.h"

#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/RawImage.h"
#include "ui/CanvasExtension.h"

void RawImageToParentSize::SizeToParentHeight() {
    auto* image = sceneObject().GetComponent<RawImage>();
    if (!image) {
        Log::Warning("RawImageToParentSize on " + sceneObject().name() + " has no raw image");
        return;
    }
    CanvasExtension::SizeToParentHeight(*image, 0.0f);
}

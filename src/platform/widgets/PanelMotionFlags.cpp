/*
 * Finds the engine's flags, falling back to one shared empty set so callers always get a valid
 * reference.
 */
#include "platform/widgets/PanelMotionFlags.h"

#include "platform/engine/Engine.h"

const PanelMotionFlags& PanelMotionFlags::Of(const Engine& engine) {
    static const PanelMotionFlags none;
    const PanelMotionFlags* flags = engine.Service<PanelMotionFlags>();
    return flags ? *flags : none;
}

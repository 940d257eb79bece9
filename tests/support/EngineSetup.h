#pragma once

#include <memory>

#include "platform/desktop/CurlWebRequest.h"
#include "platform/engine/Engine.h"
#include "platform/scene3d/RenderTypes.h"
#include "platform/widgets/PanelMotionFlags.h"
#include "platform/widgets/WidgetTypes.h"
#include "ui/UiInstall.h"

// What the app gives every engine beside the game's own types: the widget and
// 3D component types, the panels' motion flags and a web client.
inline void SetUpTestEngine(Engine& engine) {
    RegisterWidgetTypes(engine.registry());
    RegisterRenderTypes(engine.registry());
    engine.Provide(std::make_unique<PanelMotionFlags>(GamePanelMotionFlags()));
    engine.Provide<WebClient>(std::make_unique<CurlWebClient>());
}

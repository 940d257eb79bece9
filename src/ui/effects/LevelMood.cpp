#include "ui/effects/LevelMood.h"

#include "platform/engine/Engine.h"
#include "platform/engine/EngineStatic.h"
#include "platform/scene3d/Light.h"

namespace {
// The light as authored, and which mood holds it now. A level's successor is
// created before the level is destroyed, so only the holder may give it back.
struct Holder {
    const LevelMood* owner = nullptr;
    Light* light = nullptr;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    glm::vec4 ambient{1.0f};
    float ambientIntensity = 1.0f;
};

Holder& Held() {
    static EngineStatic<Holder> holder;
    return holder.Get();
}
}  // namespace

void LevelMood::OnEnable() {
    Light* light = Engine::Current().FindObjectOfType<Light>(true);
    if (!light) return;
    Holder& held = Held();
    if (!held.owner || held.light != light)
        held = {this, light, light->color, light->intensity, light->ambientColor, light->ambientIntensity};
    held.owner = this;
    light->color = lightColor;
    light->intensity = lightIntensity;
    light->ambientColor = ambientColor;
    light->ambientIntensity = ambientIntensity;
}

void LevelMood::OnDisable() {
    Holder& held = Held();
    if (held.owner != this) return;
    held.owner = nullptr;
    // The light may be going with the scene: only a live one is given back its look.
    Light* light = Engine::Current().FindObjectOfType<Light>(true);
    if (light != held.light) return;
    light->color = held.color;
    light->intensity = held.intensity;
    light->ambientColor = held.ambient;
    light->ambientIntensity = held.ambientIntensity;
}

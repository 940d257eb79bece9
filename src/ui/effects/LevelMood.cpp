#include "ui/effects/LevelMood.h"

#include <cstdint>

#include "platform/Engine.h"
#include "platform/Light.h"

namespace {
// The light as authored, and which mood holds it now. A level's successor is
// created before the level is destroyed, so only the holder may give it back.
struct Holder {
    std::uint64_t generation = 0;
    const LevelMood* owner = nullptr;
    Light* light = nullptr;
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    glm::vec4 ambient{1.0f};
    float ambientIntensity = 1.0f;
};
Holder holder;

bool Held() { return holder.generation == Engine::Generation() && holder.owner && holder.light; }
}  // namespace

void LevelMood::OnEnable() {
    Light* light = Engine::Current().FindObjectOfType<Light>(true);
    if (!light) return;
    if (!Held() || holder.light != light) {
        holder = {Engine::Generation(), this, light, light->color, light->intensity, light->ambientColor,
                  light->ambientIntensity};
    }
    holder.owner = this;
    light->color = lightColor;
    light->intensity = lightIntensity;
    light->ambientColor = ambientColor;
    light->ambientIntensity = ambientIntensity;
}

void LevelMood::OnDisable() {
    if (!Held() || holder.owner != this) return;
    holder.owner = nullptr;
    // The light may be going with the scene: only a live one is given back its look.
    Light* light = Engine::Current().FindObjectOfType<Light>(true);
    if (light != holder.light) return;
    light->color = holder.color;
    light->intensity = holder.intensity;
    light->ambientColor = holder.ambient;
    light->ambientIntensity = holder.ambientIntensity;
}

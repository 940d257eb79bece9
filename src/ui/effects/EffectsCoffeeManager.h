#pragma once

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"
#include "platform/scene3d/ParticleSystem.h"

class Transform;
class UiRect;

// A burst of sparkles on the coins panel: the particles scatter for a moment,
// then home in on the coins icon. Its particle system lives on its own object,
// under a canvas: the particle space is screen pixels (y up) divided by the
// world x of aspectTr, which the object's scale undoes when it is drawn.
class EffectsCoffeeManager : public Component {
    TENDRELL_COMPONENT(EffectsCoffeeManager)
public:
    // How long the particles scatter before they turn to the icon.
    static constexpr float kScatterSeconds = 0.4f;
    // The flight to the icon takes this long, and the particles end there.
    static constexpr float kHomingSeconds = 12.0f;
    static constexpr float kScatterSpeed = 30.0f;

    Transform* aspectTr = nullptr;
    glm::ivec2 particleCount{10, 16};  // x inclusive, y exclusive
    UiRect* energyIconTr = nullptr;
    float particlesSize = 25.0f;

    void PlayEffect();
    ParticleSystem* rewardSystem() const { return rewardPS; }

protected:
    void OnCreate() override;

private:
    float Aspect() const;
    // The icon's centre in screen pixels, y up.
    glm::vec2 IconScreenPoint();
    void HomeIn();

    ParticleSystem* rewardPS = nullptr;
    std::vector<Particle> particles;
    // Expires with the component, so a pending turn to the icon is dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/*
 * Plays a reward burst in two stages: particles scatter from one point, then fly to the coin icon.
 * PlayEffect creates them with random velocities and schedules HomeIn, which aims each one from
 * wherever it has got to. Positions are canvas units divided by Aspect, so both stages must use
 * the same scale.
 */
#include "ui/effects/EffectsCoffeeManager.h"

#include <algorithm>
#include <random>

#include "game/base/CoroutineActions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/UiRect.h"
#include "ui/UIManager.h"

namespace {
// Draws points in the enclosing cube until one lies inside the sphere, which keeps the spread
// uniform. About 52% of draws succeed, so two tries are typical.
glm::vec3 RandomInsideUnitSphere(std::mt19937& random) {
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    for (;;) {
        glm::vec3 v{unit(random), unit(random), unit(random)};
        if (glm::dot(v, v) <= 1.0f) return v;
    }
}
}  // namespace

void EffectsCoffeeManager::OnCreate() { rewardPS = sceneObject().GetComponent<ParticleSystem>(); }

// Callers divide by this value, so a missing transform or a scale of zero or less falls back to 1.
float EffectsCoffeeManager::Aspect() const {
    float scale = aspectTr ? aspectTr->Position().x : 1.0f;
    return scale > 0.0f ? scale : 1.0f;
}

glm::vec2 EffectsCoffeeManager::IconScreenPoint() {
    // The coins panel is built by the HUD at run time, so the icon is found there.
    if (!energyIconTr && UIManager::HasInstance() && UIManager::Get().coinIcon())
        energyIconTr = UIManager::Get().coinIcon()->GetComponent<UiRect>();
    if (!energyIconTr) return {0.0f, UiRect::kCanvasHeight};
    Rect icon = energyIconTr->CanvasRect();
    // The centre of the icon, with y flipped to count from the bottom: a top edge at 20 and a
    // height of 40 give 40 below the canvas height.
    return {icon.x + icon.width * 0.5f, UiRect::kCanvasHeight - (icon.y + icon.height * 0.5f)};
}

void EffectsCoffeeManager::PlayEffect() {
    if (!rewardPS) return;
    Engine& engine = Engine::Current();
    rewardPS->Play();
    // The upper count is exclusive: 10 and 20 give 10 to 19 particles. The max keeps the range
    // valid when both are equal.
    std::uniform_int_distribution<int> countOf(particleCount.x, std::max(particleCount.x, particleCount.y - 1));
    int count = countOf(engine.random());
    float s = Aspect();
    particles.assign(static_cast<std::size_t>(count), Particle{});
    for (Particle& particle : particles) {
        particle.position = {UiRect::kCanvasWidth / s * 0.5f, UiRect::kCanvasHeight / s / 1.8f, 0.0f};
        particle.startSize = particlesSize;
        particle.color = glm::vec4(1.0f);
        // The long lifetime keeps particles alive through the scatter; HomeIn sets the real one.
        particle.startLifetime = particle.remainingLifetime = 1000.0f;
        particle.velocity = RandomInsideUnitSphere(engine.random()) * kScatterSpeed;
    }
    rewardPS->SetParticles(particles);
    // The weak pointer lets the delayed action see that alive_ is gone and skip HomeIn, rather
    // than use a destroyed component.
    CoroutineActions::ExecuteAction(kScatterSeconds, [this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) HomeIn();
    });
}

void EffectsCoffeeManager::HomeIn() {
    if (!rewardPS) return;
    float s = Aspect();
    glm::vec2 icon = IconScreenPoint() / s;
    // Fetched again because the system has moved the particles since they were set.
    particles = rewardPS->particles();
    for (Particle& particle : particles) {
        // Distance divided by time: 300 units in half a second would need 600 a second. Lifetime
        // equals the flight time, so each particle expires as it arrives.
        particle.velocity = (glm::vec3(icon, 0.0f) - particle.position) / kHomingSeconds;
        particle.remainingLifetime = kHomingSeconds;
    }
    rewardPS->SetParticles(particles);
}

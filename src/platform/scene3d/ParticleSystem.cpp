/*
 * Emits, moves and ages particles on the game clock. Play restarts the timer and emits the burst,
 * then OnFrame passes each frame's time to Simulate, which emits at the steady rate while playing
 * and moves the living particles whether playing or not. Emit draws its random numbers from the
 * system's own generator, and SizeOf and ColorOf work out a particle's look from its remaining
 * life without changing it.
 */
#include "platform/scene3d/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>

#include "platform/widgets/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

void ParticleSystem::OnCreate() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnFrame() { Simulate(Engine::Current().clock().deltaTime()); }

void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0.0f;
    emitCarry_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
    playing_ = false;
    if (clear) particles_.clear();
}

bool ParticleSystem::UnderCanvas() const {
    for (SceneObject* object = &sceneObject(); object; object = object->parent())
        if (object->GetComponent<Canvas>()) return true;
    return false;
}

// Zero means that positions are kept relative to the object, as under a canvas or with worldSpace
// off.
glm::vec3 ParticleSystem::Origin() const {
    if (!worldSpace || UnderCanvas()) return glm::vec3(0.0f);
    return sceneObject().transform().Position();
}

float ParticleSystem::Vary(float value, float fraction) {
    // fraction must not be negative, since the lower bound has to come first; 2 with 0.3 gives 1.4
    // to 2.6.
    std::uniform_real_distribution<float> spreadOf(-fraction, fraction);
    return value * (1.0f + spreadOf(random_));
}

glm::vec3 ParticleSystem::RandomDirection(bool flat) {
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    glm::vec3 axis = glm::length(direction) > 0.0f ? glm::normalize(direction) : glm::vec3(0, 1, 0);
    float spreadRadians = glm::radians(std::clamp(spread, 0.0f, 180.0f));
    if (flat) {
        // On the canvas: within the spread on either side, in the picture's plane.
        glm::vec2 heading = glm::length(glm::vec2(axis)) > 0.0f ? glm::normalize(glm::vec2(axis)) : glm::vec2(0, -1);
        float angle = (unit(random_) * 2.0f - 1.0f) * spreadRadians;
        float c = std::cos(angle), s = std::sin(angle);
        return {heading.x * c - heading.y * s, heading.x * s + heading.y * c, 0.0f};
    }
    // Uniform over the spherical cap of the spread angle around the axis.
    float cosMax = std::cos(spreadRadians);
    // The area of a cap grows with 1 - cos, so an even draw of the cosine covers it evenly; at 180
    // degrees cosMax is -1 and the whole sphere is reached.
    float cosTheta = 1.0f - unit(random_) * (1.0f - cosMax);
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = unit(random_) * glm::two_pi<float>();
    // A helper almost parallel to the axis would give a cross product near zero, which cannot be
    // normalized reliably.
    glm::vec3 helper = std::abs(axis.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    glm::vec3 tangent = glm::normalize(glm::cross(helper, axis));
    glm::vec3 bitangent = glm::cross(axis, tangent);
    return axis * cosTheta + (tangent * std::cos(phi) + bitangent * std::sin(phi)) * sinTheta;
}

void ParticleSystem::Emit(int count) {
    if (!seeded_) {
        // Its own numbers, so effects never shift the game's random sequence.
        random_.seed(seed ? seed : static_cast<std::uint32_t>(std::hash<std::string>{}(sceneObject().name())));
        seeded_ = true;
    }
    glm::vec3 origin = Origin();
    bool flat = UnderCanvas();
    std::uniform_real_distribution<float> unit(0.0f, 1.0f);
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle particle;
        glm::vec3 heading = RandomDirection(flat);
        // The cube root spreads the distances evenly over a ball's volume, as half the radius
        // holds only an eighth of it.
        particle.position = origin + heading * (shapeRadius * std::cbrt(unit(random_)));
        particle.velocity = heading * Vary(startSpeed, speedVariation);
        particle.startSize = startSize;
        // The floor keeps SizeOf and ColorOf from dividing by zero.
        particle.startLifetime = std::max(0.01f, Vary(lifetime, lifetimeVariation));
        particle.remainingLifetime = particle.startLifetime;
        particles_.push_back(particle);
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    if (playing_) {
        playTime_ += seconds;
        if (!looping && playTime_ >= duration) {
            playing_ = false;
        } else {
            // Fractions of a particle carry over: at 10 per second and steps of 0.25 s, 2.5 emits
            // 2 and keeps 0.5, and the next step emits 3.
            emitCarry_ += emissionRate * seconds;
            int count = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(count);
            Emit(count);
        }
    }
    // Clamped so that strong drag over a long step stops a particle instead of turning it back.
    float keep = std::max(0.0f, 1.0f - drag * seconds);
    for (Particle& particle : particles_) {
        particle.velocity = (particle.velocity + gravity * seconds) * keep;
        particle.position += particle.velocity * seconds;
        particle.remainingLifetime -= seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.remainingLifetime <= 0.0f; });
}

float ParticleSystem::SizeOf(const Particle& particle) const {
    float age = 1.0f - std::clamp(particle.remainingLifetime / particle.startLifetime, 0.0f, 1.0f);
    // Keeps the proportion when a particle's own start size differs: with 0.2 shrinking to 0.1,
    // one of 0.4 ends at 0.2.
    float end = startSize > 0.0f ? particle.startSize * endSize / startSize : endSize;
    return glm::mix(particle.startSize, end, age);
}

glm::vec4 ParticleSystem::ColorOf(const Particle& particle) const {
    float age = 1.0f - std::clamp(particle.remainingLifetime / particle.startLifetime, 0.0f, 1.0f);
    return glm::mix(startColor, endColor, age) * particle.color;
}

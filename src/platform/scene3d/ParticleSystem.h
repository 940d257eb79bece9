#pragma once

#include <cstdint>
#include <random>
#include <vector>
#include <glm/glm.hpp>

#include "platform/engine/Component.h"

struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    glm::vec4 color{1.0f};  // multiplies the system's colour over life
    float startSize = 1.0f;
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;
};

// Emits soft round particles: a burst when played, then a steady rate while
// it plays. It moves on the game clock, so it stands still while the clock
// does (a rewarded video). In the 3D scene positions and sizes are world
// units; under a Canvas they are canvas pixels from the centre of the
// object's rectangle, y down, and particles fly in the canvas's plane.
class ParticleSystem : public Component {
    TENDRELL_COMPONENT(ParticleSystem)
public:
    int burstCount = 20;          // emitted at Play
    float emissionRate = 0.0f;    // per second while playing
    float duration = 1.0f;        // seconds of emission per play
    bool looping = false;
    bool playOnAwake = false;
    int maxParticles = 400;

    float shapeRadius = 0.0f;            // emitted from a ball of this radius
    glm::vec3 direction{0.0f, 1.0f, 0.0f};
    float spread = 30.0f;                // half-angle of the cone, degrees; 180: every way
    float startSpeed = 2.0f;
    float speedVariation = 0.3f;         // fraction of startSpeed, either way
    glm::vec3 gravity{0.0f, -3.0f, 0.0f};
    float drag = 0.0f;                   // fraction of speed lost per second
    float lifetime = 1.0f;
    float lifetimeVariation = 0.2f;
    float startSize = 0.2f;
    float endSize = 0.0f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    bool additive = false;               // glows: colours add up
    bool worldSpace = true;              // false: particles move with the object
    std::uint32_t seed = 0;              // 0: from the object's name

    void Play();
    // Ends emission; with clear, removes the living particles too.
    void Stop(bool clear = false);
    void Emit(int count);
    bool IsPlaying() const { return playing_; }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    // Advances by seconds of game time (OnFrame does this each frame).
    void Simulate(float seconds);

    const std::vector<Particle>& particles() const { return particles_; }
    void SetParticles(std::vector<Particle> particles) { particles_ = std::move(particles); }
    // Size and colour of a particle now, from its age.
    float SizeOf(const Particle& particle) const;
    glm::vec4 ColorOf(const Particle& particle) const;

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    glm::vec3 Origin() const;
    glm::vec3 RandomDirection(bool flat);
    float Vary(float value, float fraction);
    bool UnderCanvas() const;

    std::vector<Particle> particles_;
    std::mt19937 random_;
    bool seeded_ = false;
    bool playing_ = false;
    float playTime_ = 0.0f;
    float emitCarry_ = 0.0f;
};

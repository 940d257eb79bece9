#pragma once

#include <memory>
#include <vector>
#include <glm/glm.hpp>

#include "platform/render/GlProgram.h"

class ParticleSystem;

// Draws a particle system as quads facing the viewer, each a soft round
// spot shaded in the fragment shader.
class GlParticleBatch {
public:
    ~GlParticleBatch();
    bool Init();
    // toWorld places the system's particle space; right and up span the
    // quads in that space. alpha fades the whole system.
    void Draw(const ParticleSystem& system, const glm::mat4& viewProjection, const glm::mat4& toWorld,
              glm::vec3 right, glm::vec3 up, float alpha);

private:
    struct Vertex {
        glm::vec3 position;
        glm::vec2 corner;
        glm::vec4 color;
    };

    std::unique_ptr<GlProgram> program_;
    bool programTried_ = false;
    unsigned int vertexArray_ = 0, vertexBuffer_ = 0, indexBuffer_ = 0;
    int indexCapacity_ = 0;
    std::vector<Vertex> vertices_;
};

/*
 * Turns a system's particles into camera-facing quads on the CPU and draws them in one call. Init
 * makes the vertex array and its attribute layout and must run before Draw; the shader program
 * waits for the first Draw that has particles. Each Draw refills the vertex buffer, while the
 * index buffer holds a fixed pattern and is rebuilt only when more quads are needed. Blending is
 * expected to be on already, and Draw leaves the blend function at premultiplied alpha.
 */
#include "platform/render/GlParticleBatch.h"

#include <epoxy/gl.h>

#include <cstddef>

#include "platform/scene3d/ParticleSystem.h"

namespace {
const char* kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vCorner;
out vec4 vColor;
void main() {
    vCorner = aCorner;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The colour leaves multiplied by its alpha, which both blend functions in Draw count on. Corners
// run from -1 to 1, so r is 1 on the circle that touches the quad's sides, and everything outside
// it is dropped.
const char* kFragment = R"(#version 300 es
precision mediump float;
in vec2 vCorner;
in vec4 vColor;
uniform float uAlpha;
out vec4 outColor;
void main() {
    float r = length(vCorner);
    if (r > 1.0) discard;
    // A soft spot with a brighter core.
    float glow = pow(1.0 - r, 1.6);
    float core = smoothstep(0.45, 0.0, r);
    float a = clamp(glow * 0.85 + core * 0.4, 0.0, 1.0) * vColor.a * uAlpha;
    vec3 rgb = mix(vColor.rgb, vec3(1.0), core * 0.35);
    outColor = vec4(rgb * a, a);
}
)";
}  // namespace

GlParticleBatch::~GlParticleBatch() {
    glDeleteVertexArrays(1, &vertexArray_);
    glDeleteBuffers(1, &vertexBuffer_);
    glDeleteBuffers(1, &indexBuffer_);
}

bool GlParticleBatch::Init() {
    glGenVertexArrays(1, &vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, corner)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindVertexArray(0);
    return true;
}

void GlParticleBatch::Draw(const ParticleSystem& system, const glm::mat4& viewProjection, const glm::mat4& toWorld,
                           glm::vec3 right, glm::vec3 up, float alpha) {
    const auto& particles = system.particles();
    if (particles.empty()) return;
    // Compiled when the first particles show, not before the first frame.
    if (!programTried_) {
        // Set before the attempt, so that a shader that fails to build is not compiled and logged
        // again on later frames.
        programTried_ = true;
        program_ = GlProgram::Create("particles", kVertex, kFragment);
    }
    if (!program_) return;
    vertices_.clear();
    static constexpr glm::vec2 kCorners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const Particle& particle : particles) {
        glm::vec3 centre = glm::vec3(toWorld * glm::vec4(particle.position, 1.0f));
        float half = system.SizeOf(particle) * 0.5f;
        glm::vec4 color = system.ColorOf(particle);
        // right and up are added after toWorld, so a scaled or turned system moves its particles
        // without resizing or tilting the quads. With a size of 2 and unit axes, half is 1 and the
        // corners lie one unit each way.
        for (glm::vec2 corner : kCorners)
            vertices_.push_back({centre + (right * corner.x + up * corner.y) * half, corner, color});
    }
    int quads = static_cast<int>(particles.size());
    glBindVertexArray(vertexArray_);
    // Grows to twice the need: 10 particles ask for 60 indices and get 120, so the buffer next
    // grows past 20 particles. The vertex array must be bound by now, since the index buffer
    // binding belongs to it.
    if (quads * 6 > indexCapacity_) {
        std::vector<std::uint32_t> indices;
        indexCapacity_ = quads * 6 * 2;
        for (std::uint32_t q = 0; q < static_cast<std::uint32_t>(indexCapacity_ / 6); ++q)
            indices.insert(indices.end(), {q * 4, q * 4 + 1, q * 4 + 2, q * 4 + 1, q * 4 + 3, q * 4 + 2});
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
    program_->Use();
    program_->Set("uViewProjection", viewProjection);
    program_->Set("uAlpha", alpha);
    if (system.additive)
        glBlendFunc(GL_ONE, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDrawElements(GL_TRIANGLES, quads * 6, GL_UNSIGNED_INT, nullptr);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(0);
}

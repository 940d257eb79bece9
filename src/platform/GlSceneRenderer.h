#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <glm/glm.hpp>

#include "platform/GlProgram.h"

class Camera;
class Engine;
class GlMeshCache;
class GlParticleBatch;
class GlTextureCache;
class MeshRenderer;

// Draws the 3D scene seen by the main camera: a gradient sky (or the
// camera's clear colour), the meshes with soft wrapped diffuse light, sky
// fill, a rim glow, a little gloss and soft shadows from the light, then
// the particles of the scene.
//
// Cheap enough for software GL: each shape is tessellated for its size on
// screen, what lies outside the view (or the light's box) is skipped, opaque
// meshes go front to back without blending, the sky fills only what they
// leave, and the light's depth map is redrawn only when the light or a
// shadow caster moves.
class GlSceneRenderer {
public:
    // What the last frame drew.
    struct Stats {
        int meshes = 0;        // enabled, in the scene
        int drawn = 0;         // inside the view
        int drawCalls = 0;     // of meshes, in both passes
        int triangles = 0;     // in both passes
        int shadowTriangles = 0;
        bool shadowRedrawn = false;
    };

    GlSceneRenderer(GlMeshCache& meshes, GlTextureCache& textures, GlParticleBatch& particles);
    ~GlSceneRenderer();
    // Makes the shadow map; the shaders are compiled when a scene is first drawn.
    bool Init();

    // The scene behind the interface, into the bound framebuffer of this size.
    void DrawScene(const Engine& engine, const Camera& camera, glm::ivec2 frameSize);
    // Meshes marked to draw over the interface; false when there are none.
    bool DrawOverlay(const Engine& engine, const Camera& camera, glm::ivec2 frameSize);
    // Changes whenever anything the scene draws changes.
    static std::uint64_t Hash(const Engine& engine, const Camera* camera);
    const Stats& stats() const { return stats_; }

private:
    struct Lighting;
    struct Item;
    bool Programs();
    void DrawSky(const Engine& engine, const Camera& camera, glm::ivec2 frameSize);
    void DrawMeshes(const std::vector<Item>& items, const Camera& camera, const Lighting& lighting);
    // Renders the light's depth map of the casters when they or the light
    // moved, and points lighting at it.
    void DrawShadows(const std::vector<MeshRenderer*>& meshes, const Camera& camera, Lighting& lighting);
    Lighting LightingOf(const Engine& engine) const;
    // The meshes inside the view, with the detail their size on screen needs.
    std::vector<Item> Visible(const std::vector<MeshRenderer*>& meshes, const Camera& camera, glm::ivec2 frameSize);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlParticleBatch& particles_;
    std::unique_ptr<GlProgram> meshProgram_;
    std::unique_ptr<GlProgram> skyProgram_;
    std::unique_ptr<GlProgram> shadowProgram_;
    bool programsTried_ = false;
    unsigned int shadowFramebuffer_ = 0, shadowTexture_ = 0;
    bool shadowsWork_ = false;
    std::uint64_t shadowKey_ = 0;  // of what the depth map holds; 0 when nothing
    unsigned int emptyVertexArray_ = 0;
    unsigned int whiteTexture_ = 0;
    Stats stats_;
};

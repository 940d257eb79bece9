#pragma once

#include <cstdint>
#include <memory>
#include <vector>
#include <glm/glm.hpp>

#include "platform/render/GlProgram.h"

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
class GlSceneRenderer {
public:
    GlSceneRenderer(GlMeshCache& meshes, GlTextureCache& textures, GlParticleBatch& particles);
    ~GlSceneRenderer();
    bool Init();

    // The scene behind the interface, into the bound framebuffer.
    void DrawScene(const Engine& engine, const Camera& camera);
    // Meshes marked to draw over the interface; false when there are none.
    bool DrawOverlay(const Engine& engine, const Camera& camera);
    // Changes whenever anything the scene draws changes.
    static std::uint64_t Hash(const Engine& engine, const Camera* camera);

private:
    struct Lighting;
    void DrawSky(const Engine& engine, const Camera& camera);
    void DrawMeshes(const std::vector<MeshRenderer*>& meshes, const Camera& camera, const Lighting& lighting);
    // Renders the light's depth map of the meshes and points lighting at it.
    void DrawShadows(const std::vector<MeshRenderer*>& meshes, const Camera& camera, Lighting& lighting);
    Lighting LightingOf(const Engine& engine) const;

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlParticleBatch& particles_;
    std::unique_ptr<GlProgram> meshProgram_;
    std::unique_ptr<GlProgram> skyProgram_;
    std::unique_ptr<GlProgram> shadowProgram_;
    unsigned int shadowFramebuffer_ = 0, shadowTexture_ = 0;
    bool shadowsWork_ = false;
    unsigned int emptyVertexArray_ = 0;
    unsigned int whiteTexture_ = 0;
};

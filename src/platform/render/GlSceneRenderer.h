#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>
#include <glm/glm.hpp>

#include "platform/render/GlProgram.h"
#include "platform/render/GlStaticBatch.h"
#include "platform/widgets/UiRect.h"

class Camera;
class Engine;
class GlMeshCache;
class GlParticleBatch;
class GlTextureCache;
class MeshRenderer;
class SceneObject;

// Draws the 3D scene seen by the main camera: a gradient sky (or the
// camera's clear colour), the meshes with soft wrapped diffuse light, sky
// fill, a rim glow, a little gloss and soft shadows from the light, then
// the particles of the scene.
//
// Cheap enough for software GL: each shape is tessellated for its size on
// screen, what lies outside the view (or the light's box) is skipped, opaque
// meshes go front to back without blending, the sky fills only what they
// leave, meshes that keep still are merged into one buffer per texture, and
// the light's depth map is redrawn only when the light or a shadow caster
// moves.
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
        int batchesBuilt = 0;  // merged meshes built again this frame
    };

    GlSceneRenderer(GlMeshCache& meshes, GlTextureCache& textures, GlParticleBatch& particles);
    ~GlSceneRenderer();
    // Makes the shadow map; the shaders are compiled when a scene is first drawn.
    bool Init();

    // The scene behind the interface, into the bound framebuffer of this
    // size, except where the interface covers it (frame pixels, top row first).
    void DrawScene(const Engine& engine, const Camera& camera, glm::ivec2 frameSize,
                   const std::vector<Rect>& covered = {});
    // Meshes marked to draw over the interface; false when there are none.
    bool DrawOverlay(const Engine& engine, const Camera& camera, glm::ivec2 frameSize);
    // Changes whenever anything the scene draws changes.
    static std::uint64_t Hash(const Engine& engine, const Camera* camera);
    const Stats& stats() const { return stats_; }

private:
    struct Lighting;
    struct Item;
    struct Track {
        std::uint64_t look;  // of an object's local placement, or a mesh's material
        int still;           // drawn frames it has kept that look
    };
    using Batches = std::unordered_map<const SceneObject*, std::unique_ptr<GlStaticBatch>>;
    // Meshes merged in the space of their anchor (null: the world).
    struct Group {
        const SceneObject* anchor;
        glm::mat4 world;
        GlStaticBatch* batch;
    };
    bool Programs();
    // Compiled when first needed; null when it does not build.
    GlProgram* MeshProgram(bool textured, bool glossy);
    void DrawSky(const Engine& engine, const Camera& camera);
    // Keeps the covered areas from being shaded.
    static void MaskCovered(const std::vector<Rect>& covered, glm::ivec2 frameSize);
    // merge: still opaque meshes go through the merged buffer.
    void DrawMeshes(const std::vector<Item>& items, const Camera& camera, const Lighting& lighting, bool merge);
    // Renders the light's depth map of the casters when they or the light
    // moved, and points lighting at it.
    void DrawShadows(const std::vector<Item>& items, const Camera& camera, Lighting& lighting);
    Lighting LightingOf(const Engine& engine) const;
    // The enabled meshes drawn behind (or over) the interface, each marked
    // settled once it has kept still.
    std::vector<Item> Gather(const Engine& engine, bool overUi);
    // Drawn frames this thing has kept this look, up to the few that settle it.
    int StillFrames(const void* thing, std::uint64_t look);
    void EndFrame();
    // The items merged per anchor, with batches kept from frame to frame.
    std::vector<Group> Groups(const std::vector<const Item*>& items, Batches& batches, bool depthOnly);
    // The items inside the view, with the detail their size on screen needs.
    std::vector<Item> Visible(const std::vector<Item>& items, const Camera& camera, glm::ivec2 frameSize);
    unsigned int TextureOf(const MeshRenderer& mesh);
    // depthOnly: for the shadow map, which needs no material.
    std::vector<GlStaticBatch::Member> Members(const std::vector<const Item*>& items, bool depthOnly);

    GlMeshCache& meshes_;
    GlTextureCache& textures_;
    GlParticleBatch& particles_;
    struct MeshVariant {
        std::unique_ptr<GlProgram> program;
        bool tried = false;
    };
    // By texture and per-pixel highlight.
    std::array<MeshVariant, 4> meshPrograms_;
    std::unique_ptr<GlProgram> skyProgram_;
    std::unique_ptr<GlProgram> shadowProgram_;
    bool programsTried_ = false;
    unsigned int shadowFramebuffer_ = 0, shadowTexture_ = 0;
    bool shadowsWork_ = false;
    std::uint64_t shadowKey_ = 0;  // of what the depth map holds; 0 when nothing
    unsigned int stillShadowFramebuffer_ = 0, stillShadowDepth_ = 0;
    std::uint64_t stillShadowKey_ = 0;  // of the still casters' depth
    unsigned int emptyVertexArray_ = 0;
    unsigned int whiteTexture_ = 0;
    std::unordered_map<const void*, Track> tracks_, nextTracks_;
    Batches viewBatches_, shadowBatches_;
    GlStaticBatch stillShadowBatch_;
    Stats stats_;
};

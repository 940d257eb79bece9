/*
 * Draws the 3D scene in passes: a shadow map, then opaque meshes, the sky, translucent meshes and
 * particles, with a separate pass for meshes that go over the interface. Gather turns the scene's
 * mesh renderers into Items and judges, from tracks kept between frames, which have settled;
 * settled opaque ones are merged per moving ancestor into static batches, which Groups keeps
 * across frames, while moving ones are drawn singly. DrawShadows has to run before DrawMeshes,
 * since it fills in the shadow part of the Lighting that DrawMeshes reads. EndFrame closes the
 * tracking of a frame.
 */
#include "platform/render/GlSceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene3d/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/engine/Engine.h"
#include "platform/render/GlMeshCache.h"
#include "platform/render/GlParticleBatch.h"
#include "platform/render/GlTextureCache.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/MeshBuilder.h"
#include "platform/scene3d/Sky.h"
#include "platform/scene3d/ViewVolume.h"
#include "platform/engine/StateHash.h"
#include "platform/widgets/UiRect.h"

namespace {
// The light is worked out per vertex (shapes are tessellated to about a
// pixel of their curve, so it reads the same) and only the shadow lookup,
// the texture and a glossy highlight per pixel: software GL pays for every
// line of a fragment shader on every pixel. The variants are chosen by the
// defines put before these bodies.
const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
// Per vertex in merged meshes, one value for a whole mesh otherwise.
layout(location = 3) in vec4 aColor;
layout(location = 4) in float aShininess;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform vec3 uCameraPosition;
uniform vec2 uFog;
uniform float uTwoSided;
out vec3 vShadow;
out vec4 vBase;  // the colour in full shadow, and the alpha
out vec3 vLit;   // what the light adds where it reaches
#if TEXTURED
out vec2 vUv;
out vec3 vTint;     // the texture's colour times this in full shadow
out vec3 vTintLit;  // and times this more in the light
#endif
#if GLOSSY
out vec3 vNormal;
out vec3 vToEye;
out vec2 vGloss;  // the highlight's exponent and strength
#endif
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vec3 n = normalize(uNormalMatrix * aNormal);
    // Looked up a little off the surface, against shadow acne.
    vShadow = (uShadowMatrix * vec4(world.xyz + n * 0.03, 1.0)).xyz;
    vec3 toEye = uCameraPosition - world.xyz;
    vec3 v = normalize(toEye);
    // A two-sided face seen from behind is lit on the side that is seen.
    if (uTwoSided > 0.5 && dot(n, v) < 0.0) n = -n;
    // Wrapped diffuse: light bends round the shapes like soft clay.
    float wrap = clamp(dot(n, uToLight) * 0.5 + 0.5, 0.0, 1.0);
    vec3 skyFill = mix(uSkyBottom, uSkyTop, n.y * 0.5 + 0.5);
    vec3 ambient = uAmbient * mix(vec3(1.0), skyFill * 1.15, 0.45);
    vec3 shade = ambient * 0.88;
    vec3 shadeLit = ambient * 0.12 + uLightColor * (wrap * wrap * 0.55);
    float edge = 1.0 - clamp(dot(n, v), 0.0, 1.0);
    vec3 rim = edge * edge * edge * 0.22 * mix(vec3(1.0), uSkyTop, 0.5);
    float fog = smoothstep(uFog.x, uFog.y, length(toEye)) * 0.6;
    float keep = 1.0 - fog;
    vec3 gloss = vec3(0.0);
#if !GLOSSY
    vec3 h = normalize(uToLight + v);
    gloss = uLightColor * (pow(clamp(dot(n, h), 0.0, 1.0), mix(8.0, 96.0, aShininess)) * aShininess * 0.55);
#endif
#if TEXTURED
    vUv = aUv;
    vTint = aColor.rgb * shade * keep;
    vTintLit = aColor.rgb * shadeLit * keep;
    vBase = vec4(rim * keep + uSkyBottom * fog, aColor.a);
    vLit = gloss * keep;
#else
    vBase = vec4((aColor.rgb * shade + rim) * keep + uSkyBottom * fog, aColor.a);
    vLit = (aColor.rgb * shadeLit + gloss) * keep;
#endif
#if GLOSSY
    vNormal = n;
    vToEye = toEye;
    vGloss = vec2(mix(8.0, 96.0, aShininess), aShininess * 0.55 * keep);
#endif
    gl_Position = uViewProjection * world;
}
)";

// The light's share is scaled by the shadow lookup: with a strength of 0.7 a pixel in full shadow
// keeps 0.3 of it. A texel's colour is divided by its alpha before tinting, with 0.001 as the
// least divisor so that clear texels do not divide by zero. The result is multiplied by alpha at
// the end, as the GL_ONE, GL_ONE_MINUS_SRC_ALPHA blending in DrawMeshes needs.
const char* kMeshFragment = R"(
precision highp float;
in vec3 vShadow;
in vec4 vBase;
in vec3 vLit;
#if TEXTURED
in vec2 vUv;
in vec3 vTint;
in vec3 vTintLit;
uniform sampler2D uTexture;
#endif
#if GLOSSY
in vec3 vNormal;
in vec3 vToEye;
in vec2 vGloss;
uniform vec3 uToLight;
uniform vec3 uLightColor;
#endif
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
out vec4 outColor;

void main() {
    // 1 in the light, 0 in full shadow: one lookup, whose linear filter
    // softens the edges. The map's border stays clear, so that what lies
    // outside it is lit.
    float lit = mix(1.0, texture(uShadowMap, vShadow), uShadowStrength);
    vec3 color = vBase.rgb + vLit * lit;
    float alpha = vBase.a;
#if TEXTURED
    vec4 texel = texture(uTexture, vUv);
    color += texel.rgb / max(texel.a, 0.001) * (vTint + vTintLit * lit);
    alpha *= texel.a;
#endif
#if GLOSSY
    vec3 h = normalize(uToLight + normalize(vToEye));
    color += uLightColor * (pow(clamp(dot(normalize(vNormal), h), 0.0, 1.0), vGloss.x) * vGloss.y * lit);
#endif
    outColor = vec4(min(color, vec3(1.0)) * alpha, alpha);
}
)";

const char* kShadowVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
uniform mat4 uLightModel;
void main() { gl_Position = uLightModel * vec4(aPosition, 1.0); }
)";

const char* kShadowFragment = R"(#version 300 es
precision mediump float;
void main() {}
)";

// The sky's colour is worked out on a grid of cells across the screen and
// blended between them: it changes slowly, and the pixels only add dither.
const char* kSkyVertex = R"(#version 300 es
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uBottom;
uniform vec2 uCells;
out vec3 vColor;
void main() {
    // Two triangles per cell, six vertices each.
    int cell = gl_VertexID / 6, corner = gl_VertexID % 6;
    vec2 at = vec2(float(cell % int(uCells.x)), float(cell / int(uCells.x)));
    at += vec2(corner == 1 || corner == 2 || corner == 4 ? 1.0 : 0.0, corner >= 2 && corner != 3 ? 1.0 : 0.0);
    vec2 ndc = at / uCells * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 ray = far.xyz / far.w - uCameraPosition;
    float up = ray.y * inversesqrt(dot(ray, ray));
    // A glow at the horizon.
    vColor = mix(uBottom, uTop, smoothstep(-0.2, 0.7, up)) + vec3(0.05, 0.035, 0.02) * exp(-abs(up) * 9.0);
    // On the far plane: drawn after the opaque meshes, only where none is.
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 300 es
precision highp float;
in vec3 vColor;
out vec4 outColor;
void main() {
    // Dither against banding, from a cheap hash of the pixel.
    float noise = fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715))));
    outColor = vec4(vColor + (noise - 0.5) / 255.0, 1.0);
}
)";

// Distances from the camera in world units. Halfway, at 90, the shader's smoothstep gives 0.5, and
// its factor of 0.6 makes that 0.3 of the sky's lower colour; past 150 a mesh keeps 0.4 of its
// own.
constexpr float kFogStart = 30.0f, kFogEnd = 150.0f;
// The sky's grid: the glow at the horizon is the narrowest thing it draws.
constexpr int kSkyColumns = 4, kSkyRows = 32;
constexpr int kShadowSize = 1024;
// The shadowed region: a ball of this radius this far ahead of the camera.
constexpr float kShadowRadius = 9.0f, kShadowAhead = 6.0f;
// The region follows the camera in steps of this many shadow texels, so that
// small camera moves keep the depth map as it is.
constexpr float kShadowStepTexels = 32.0f;
constexpr float kShadowStrength = 0.7f;
// A shape spans -0.5..0.5: its corners are this far from its centre.
constexpr float kUnitBound = 0.8661f;
// Drawn frames a mesh must keep still before it is merged with the others.
constexpr int kSettleFrames = 3;
// Shapes at least this shiny get their highlight per pixel; on the others it
// is broad and faint enough to be worked out per vertex.
constexpr float kGlossy = 0.3f;
// Shadow lookups are this much nearer the light, against acne.
constexpr float kShadowBias = 0.002f;

bool UnderCanvas(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent())
        if (at->GetComponent<Canvas>()) return true;
    return false;
}

// An enabled sky on the camera's own object wins over the others; otherwise the first enabled one
// found is used. Null means that the camera's clear colour is the background.
const Sky* SkyOf(const Engine& engine, const Camera& camera) {
    if (auto* own = camera.sceneObject().GetComponent<Sky>(); own && own->enabled()) return own;
    for (Sky* sky : engine.FindObjectsOfType<Sky>())
        if (sky->enabled()) return sky;
    return nullptr;
}

// The columns' lengths are the scales along the mesh's own axes. The largest keeps the bounding
// ball big enough for uneven scales: (1, 3, 2) gives 3 and a radius of 0.8661 * 3 = 2.6.
float LargestScale(const glm::mat4& model) {
    return std::max({glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])),
                     glm::length(glm::vec3(model[2]))});
}

int Triangles(const GlMeshCache::Mesh& mesh) { return mesh.indexCount / 3; }

}  // namespace

struct GlSceneRenderer::Lighting {
    glm::vec3 direction{-0.35f, -0.8f, 0.5f};
    glm::vec3 color{1.0f, 0.96f, 0.92f};
    glm::vec3 ambient{0.62f, 0.58f, 0.60f};
    glm::vec3 skyTop = glm::vec3(Palette::skyTop);
    glm::vec3 skyBottom = glm::vec3(Palette::skyBottom);
    glm::mat4 shadowMatrix{1.0f};
    // At 0 the shader ignores the shadow map, which holds until DrawShadows has a map to show.
    float shadowStrength = 0.0f;
};

// One mesh for the length of one frame, holding plain pointers into the scene. Gather fills in all
// but distance and gpu; Visible and DrawShadows set gpu on their own copies, since the screen and
// the shadow map may want different details of one shape.
struct GlSceneRenderer::Item {
    const MeshRenderer* mesh;
    glm::mat4 model;
    float scale;  // the largest of the model's axes
    // Merged with the meshes that share its anchor: the nearest object above
    // it (or itself) that moved lately, null for the still world. Alone:
    // the mesh itself moves or changes, so it is drawn by itself.
    const SceneObject* anchor;
    bool alone;
    bool moves;  // its own transform changed lately
    // anchorWorld times inAnchor places the mesh. While the anchor alone moves, only the first
    // changes, so merged vertices in the anchor's space can stay.
    glm::mat4 anchorWorld;  // the anchor's world matrix
    glm::mat4 inAnchor;     // the mesh's matrix in its anchor's space
    float distance = 0.0f;  // in front of the camera
    const GlMeshCache::Mesh* gpu = nullptr;
};

GlSceneRenderer::GlSceneRenderer(GlMeshCache& meshes, GlTextureCache& textures, GlParticleBatch& particles)
    : meshes_(meshes), textures_(textures), particles_(particles) {}

GlSceneRenderer::~GlSceneRenderer() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
    glDeleteFramebuffers(1, &stillShadowFramebuffer_);
    glDeleteRenderbuffers(1, &stillShadowDepth_);
}

// Succeeds even when a shadow framebuffer is not complete: shadowsWork_ is then false and
// DrawShadows leaves the scene unshadowed.
bool GlSceneRenderer::Init() {
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Makes a lookup return the result of comparing depths, as sampler2DShadow requires: 1 where
    // the looked-up point is no farther from the light than the stored depth. With linear
    // filtering the results of neighbouring texels are blended.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    shadowsWork_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    // The depth of the casters that keep still, copied under the moving ones.
    glGenRenderbuffers(1, &stillShadowDepth_);
    glBindRenderbuffer(GL_RENDERBUFFER, stillShadowDepth_);
    // The same format and size as the shadow texture, because a depth blit between framebuffers
    // needs matching formats.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize);
    glGenFramebuffers(1, &stillShadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, stillShadowFramebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, stillShadowDepth_);
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    shadowsWork_ = shadowsWork_ && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGenVertexArrays(1, &emptyVertexArray_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    // Stands for no texture: DrawMeshes picks the untextured shader when it sees this one.
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

bool GlSceneRenderer::Programs() {
    // Screens without a 3D scene (the loading screen) never pay for these.
    if (!programsTried_) {
        programsTried_ = true;
        skyProgram_ = GlProgram::Create("sky", kSkyVertex, kSkyFragment);
        shadowProgram_ = GlProgram::Create("shadow", kShadowVertex, kShadowFragment);
    }
    // The plain mesh variant must exist, since DrawMeshes falls back to it when another does not
    // build.
    return MeshProgram(false, false) && skyProgram_ && shadowProgram_;
}

GlProgram* GlSceneRenderer::MeshProgram(bool textured, bool glossy) {
    // Slot 0 is plain, 1 glossy, 2 textured and 3 both. A variant is compiled on first use and
    // tried once, so a failed one stays null.
    MeshVariant& variant = meshPrograms_[(textured ? 2 : 0) + (glossy ? 1 : 0)];
    if (!variant.tried) {
        variant.tried = true;
        // The version line has to come first in a shader, so it is put here and not in the shared
        // bodies.
        std::string defines = std::string("#version 300 es\n#define TEXTURED ") + (textured ? "1" : "0") +
                              "\n#define GLOSSY " + (glossy ? "1" : "0") + "\n";
        variant.program = GlProgram::Create("mesh", (defines + kMeshVertex).c_str(), (defines + kMeshFragment).c_str());
    }
    return variant.program.get();
}

GlSceneRenderer::Lighting GlSceneRenderer::LightingOf(const Engine& engine) const {
    Lighting lighting;
    // Only the first enabled light found counts; its ambient part replaces the default as well.
    for (Light* light : engine.FindObjectsOfType<Light>()) {
        if (!light->enabled()) continue;
        lighting.direction = light->Direction();
        lighting.color = glm::vec3(light->color) * light->intensity;
        lighting.ambient = glm::vec3(light->ambientColor) * light->ambientIntensity;
        break;
    }
    return lighting;
}

void GlSceneRenderer::DrawSky(const Engine& engine, const Camera& camera) {
    const Sky* sky = SkyOf(engine, camera);
    if (!sky) return;
    glEnable(GL_DEPTH_TEST);
    // The sky lies at depth 1, equal to the cleared depth; GL_LESS would reject it everywhere. It
    // passes only where no mesh and no covered area has written a nearer depth.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    skyProgram_->Use();
    skyProgram_->Set("uInverseViewProjection", glm::inverse(camera.ProjectionMatrix() * camera.ViewMatrix()));
    skyProgram_->Set("uCameraPosition", camera.sceneObject().transform().Position());
    skyProgram_->Set("uTop", glm::vec3(sky->topColor));
    skyProgram_->Set("uBottom", glm::vec3(sky->bottomColor));
    skyProgram_->Set("uCells", glm::vec2(kSkyColumns, kSkyRows));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

// How many drawn frames in a row the thing has had this look: 0 when first seen or changed, then
// 1, 2 and at most 3. The first call decides until EndFrame; later ones return that answer, so a
// parent reached from many children is counted once.
int GlSceneRenderer::StillFrames(const void* thing, std::uint64_t look) {
    auto [it, added] = nextTracks_.try_emplace(thing, Track{look, 0});
    if (!added) return it->second.still;
    if (auto last = tracks_.find(thing); last != tracks_.end() && last->second.look == look)
        it->second.still = std::min(last->second.still + 1, kSettleFrames);
    return it->second.still;
}

std::vector<GlSceneRenderer::Item> GlSceneRenderer::Gather(const Engine& engine, bool overUi) {
    std::vector<Item> items;
    // Local values only, so a child carried along by its parent does not count as moved. The
    // parent itself is hashed too, so that being hung elsewhere does.
    auto moved = [&](const SceneObject& object) {
        const Transform& transform = object.transform();
        StateHash look;
        look.Add(transform.localPosition);
        look.Add(transform.localRotation);
        look.Add(transform.localScale);
        look.Add(object.parent());
        return StillFrames(&object, look.value()) < kSettleFrames;
    };
    for (MeshRenderer* mesh : engine.FindObjectsOfType<MeshRenderer>()) {
        if (!mesh->enabled() || mesh->drawOverUi != overUi) continue;
        StateHash material;
        material.Add(mesh->color);
        material.Add(mesh->shininess);
        material.Add(mesh->texture);
        material.Add(mesh->primitive);
        material.Add(mesh->roundness);
        // A mesh whose look keeps changing would make its batch be rebuilt every time, so it is
        // drawn alone until it has settled.
        bool changed = StillFrames(mesh, material.value()) < kSettleFrames;
        const SceneObject& own = mesh->sceneObject();
        Item item{mesh, own.transform().WorldMatrix(), 0.0f, nullptr, overUi || changed, false, glm::mat4(1.0f),
                  glm::mat4(1.0f)};
        item.scale = LargestScale(item.model);
        // The matrix below the anchor is built from local matrices, which stay
        // bit for bit the same while nothing below the anchor moves.
        glm::mat4 below(1.0f);
        // Climbs from the mesh to the first object that moved. For a still cup in a still hand on
        // a moving arm, the arm is the anchor and below becomes hand local * cup local. With no
        // moved object the climb ends at the root and the mesh joins the still world by its world
        // matrix.
        for (const SceneObject* at = &own; at; at = at->parent()) {
            if (moved(*at)) {
                item.anchor = at;
                item.anchorWorld = at->transform().WorldMatrix();
                break;
            }
            below = at->transform().LocalMatrix() * below;
        }
        item.inAnchor = item.anchor ? below : item.model;
        item.moves = item.anchor == &own;
        item.alone = item.alone || item.moves;
        items.push_back(item);
    }
    return items;
}

void GlSceneRenderer::EndFrame() {
    // Objects gone from the scene are forgotten with the frame.
    tracks_ = std::move(nextTracks_);
    nextTracks_.clear();
}

// Drops meshes whose bounding ball misses the view and gives the others a detail by their size on
// screen. In a frame 1920 high with a 60 degree view, one unit at distance 1 covers 960 / tan(30)
// = 1663 pixels, so a curve of radius 0.5 at distance 10 is about 83 pixels.
std::vector<GlSceneRenderer::Item> GlSceneRenderer::Visible(const std::vector<Item>& items, const Camera& camera,
                                                            glm::ivec2 frameSize) {
    glm::mat4 view = camera.ViewMatrix();
    ViewVolume volume(camera.ProjectionMatrix() * view);
    // Frame pixels per world unit at one unit in front of the camera.
    float pixelsPerUnit = frameSize.y * 0.5f / std::tan(glm::radians(camera.fieldOfView) * 0.5f);
    std::vector<Item> visible;
    for (const Item& item : items) {
        glm::vec3 centre(item.model[3]);
        if (!volume.Touches(centre, kUnitBound * item.scale)) continue;
        const MeshRenderer& mesh = *item.mesh;
        // The view looks down negative z, hence the minus. The near plane is the lower limit
        // because a ball can touch the view while its centre lies beside or behind the camera,
        // where the division below would blow up or turn negative.
        float depth = std::max(-(view * glm::vec4(centre, 1.0f)).z, camera.nearClip);
        float curve = MeshBuilder::CurveRadius(mesh.primitive, mesh.roundness) * item.scale * pixelsPerUnit / depth;
        Item seen = item;
        seen.distance = depth;
        seen.gpu = &meshes_.Get(mesh.primitive, mesh.roundness, MeshBuilder::SegmentsFor(curve));
        visible.push_back(seen);
    }
    return visible;
}

unsigned int GlSceneRenderer::TextureOf(const MeshRenderer& mesh) {
    const GlTextureCache::Texture* texture = mesh.texture.empty() ? nullptr : textures_.Sprite(mesh.texture);
    return texture ? texture->id : whiteTexture_;
}

// Describes each mesh to a static batch; gpu must be set by then. A member points at the mesh data
// in the cache, whose entries keep their place.
std::vector<GlStaticBatch::Member> GlSceneRenderer::Members(const std::vector<const Item*>& items, bool depthOnly) {
    std::vector<GlStaticBatch::Member> members;
    for (const Item* item : items) {
        const MeshRenderer& mesh = *item->mesh;
        float shininess = std::clamp(mesh.shininess, 0.0f, 1.0f);
        GlStaticBatch::Member member{&item->gpu->data, item->inAnchor, mesh.color, shininess, TextureOf(mesh),
                                     mesh.primitive == MeshPrimitive::Plane, shininess >= kGlossy, 0};
        // Depth needs no material: a new colour keeps the shadow map.
        if (depthOnly) {
            member.color = glm::vec4(1.0f);
            member.shininess = 0.0f;
            member.texture = 0;
            member.glossy = false;
        }
        // Covers what the merged vertices depend on. The vertex array stands for shape and detail,
        // since the cache has one per mesh; twoSided and glossy follow from the shape and the
        // shininess and need no entry.
        StateHash key;
        key.Add(item->gpu->vertexArray);
        key.Add(member.model);
        key.Add(member.color);
        key.Add(member.shininess);
        key.Add(member.texture);
        member.key = key.value();
        members.push_back(member);
    }
    return members;
}

// One group per anchor, each with its batch from the last call where there was one, so that its
// earlier content can be reused. Batches of anchors that no longer appear are freed when the map
// is replaced. The groups hold plain pointers to batches the map owns, good until the next call
// with the same map.
std::vector<GlSceneRenderer::Group> GlSceneRenderer::Groups(const std::vector<const Item*>& items, Batches& batches,
                                                            bool depthOnly) {
    // In the order the anchors first appear; the still world last.
    std::vector<Group> groups;
    std::unordered_map<const SceneObject*, std::vector<const Item*>> members;
    for (const Item* item : items) {
        auto [it, added] = members.try_emplace(item->anchor);
        if (added && item->anchor) groups.push_back({item->anchor, item->anchorWorld, nullptr});
        it->second.push_back(item);
    }
    if (members.count(nullptr)) groups.push_back({nullptr, glm::mat4(1.0f), nullptr});
    Batches kept;
    for (Group& group : groups) {
        auto found = batches.find(group.anchor);
        std::unique_ptr<GlStaticBatch> batch =
            found != batches.end() ? std::move(found->second) : std::make_unique<GlStaticBatch>();
        if (batch->Update(Members(members[group.anchor], depthOnly))) ++stats_.batchesBuilt;
        group.batch = batch.get();
        kept[group.anchor] = std::move(batch);
    }
    batches = std::move(kept);
    return groups;
}

// Draws in three steps: opaque meshes one by one, then the merged groups, then translucent meshes
// from far to near. Without merge everything opaque goes one by one and the kept view batches are
// left alone. Needs the plain mesh program, which callers make sure of through Programs.
void GlSceneRenderer::DrawMeshes(const std::vector<Item>& items, const Camera& camera, const Lighting& lighting,
                                 bool merge) {
    std::vector<const Item*> opaque, grouped, blended;
    for (const Item& item : items) {
        bool translucent = item.mesh->color.a < 0.999f;
        (translucent ? blended : merge && !item.alone ? grouped : opaque).push_back(&item);
    }
    // Near first, so that hidden pixels fail the depth test before shading.
    auto nearFirst = [](const Item* a, const Item* b) { return a->distance < b->distance; };
    std::sort(opaque.begin(), opaque.end(), nearFirst);
    std::sort(grouped.begin(), grouped.end(), nearFirst);
    std::sort(blended.begin(), blended.end(), [](const Item* a, const Item* b) { return a->distance > b->distance; });
    std::vector<Group> groups;
    if (merge) groups = Groups(grouped, viewBatches_, false);

    glm::vec3 eye = camera.sceneObject().transform().Position();
    glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    GlProgram* program = nullptr;
    // The variant a draw needs, with this frame's values (sent only when they changed).
    auto use = [&](unsigned int texture, bool glossy) {
        GlProgram* wanted = MeshProgram(texture != whiteTexture_, glossy);
        if (!wanted) wanted = MeshProgram(false, false);
        if (wanted == program) return;
        program = wanted;
        program->Use();
        program->Set("uViewProjection", viewProjection);
        program->Set("uToLight", -glm::normalize(lighting.direction));
        program->Set("uLightColor", lighting.color);
        program->Set("uAmbient", lighting.ambient);
        program->Set("uSkyTop", lighting.skyTop);
        program->Set("uSkyBottom", lighting.skyBottom);
        program->Set("uCameraPosition", eye);
        program->Set("uFog", glm::vec2(kFogStart, kFogEnd));
        program->Set("uTexture", 0);
        // The two samplers have different types and may not share a unit, so the shadow map has
        // unit 1 to itself.
        program->Set("uShadowMap", 1);
        program->Set("uShadowMatrix", lighting.shadowMatrix);
        program->Set("uShadowStrength", lighting.shadowStrength);
    };
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Only what differs from the draw before is set again.
    int cull = -1;  // -1 unknown, 0 off, 1 clockwise fronts, 2 counter-clockwise
    unsigned int boundTexture = 0, boundArray = 0;
    auto setCull = [&](int wanted) {
        // Set before the early return: the culling state belongs to the context, but the uniform
        // to the program, which use may just have switched. That is also why use comes before
        // setCull.
        program->Set("uTwoSided", wanted == 0 ? 1.0f : 0.0f);
        if (wanted == cull) return;
        if (wanted == 0) glDisable(GL_CULL_FACE);
        else glEnable(GL_CULL_FACE);
        if (wanted != 0) glFrontFace(wanted == 2 ? GL_CCW : GL_CW);
        cull = wanted;
    };
    auto bindTexture = [&](unsigned int texture) {
        if (texture != boundTexture) glBindTexture(GL_TEXTURE_2D, boundTexture = texture);
    };
    auto draw = [&](const Item& item) {
        const MeshRenderer& mesh = *item.mesh;
        unsigned int texture = TextureOf(mesh);
        float shininess = std::clamp(mesh.shininess, 0.0f, 1.0f);
        use(texture, shininess >= kGlossy);
        bindTexture(texture);
        glm::mat3 linear(item.model);
        // The camera's view mirrors z, so outward faces wind clockwise on
        // screen; a mirroring scale turns that round again.
        bool mirrored = glm::determinant(linear) < 0.0f;
        setCull(mesh.primitive == MeshPrimitive::Plane ? 0 : mirrored ? 2 : 1);
        program->Set("uModel", item.model);
        program->Set("uNormalMatrix", glm::inverseTranspose(linear));
        // The mesh cache's vertex arrays leave attributes 3 and 4 disabled, so every vertex gets
        // these constant values.
        glVertexAttrib4fv(3, &mesh.color[0]);
        glVertexAttrib1f(4, shininess);
        if (item.gpu->vertexArray != boundArray) glBindVertexArray(boundArray = item.gpu->vertexArray);
        glDrawElements(GL_TRIANGLES, item.gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        stats_.triangles += Triangles(*item.gpu);
    };
    // Moving meshes (the characters, mostly) stand in front of the room.
    for (const Item* item : opaque) draw(*item);
    for (const Group& group : groups) {
        glm::mat3 linear(group.world);
        bool mirrored = glm::determinant(linear) < 0.0f;
        glBindVertexArray(boundArray = group.batch->vertexArray());
        for (const GlStaticBatch::Range& range : group.batch->ranges()) {
            use(range.texture, range.glossy);
            // The batch's vertices are in the anchor's space, so a moving anchor costs a new
            // matrix and no new vertices.
            program->Set("uModel", group.world);
            program->Set("uNormalMatrix", glm::inverseTranspose(linear));
            bindTexture(range.texture);
            setCull(range.twoSided ? 0 : mirrored ? 2 : 1);
            // The offset is in bytes: a range that begins at index 300 starts at 1200.
            glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(std::uint32_t)));
            ++stats_.drawCalls;
        }
        stats_.triangles += group.batch->triangles();
    }
    if (!blended.empty()) {
        glEnable(GL_BLEND);
        // Translucent meshes are still tested against the opaque depth but write none, so one does
        // not cut away another.
        glDepthMask(GL_FALSE);
        for (const Item* item : blended) draw(*item);
        glDepthMask(GL_TRUE);
    }
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
    glEnable(GL_BLEND);
}

// Renders the depth of the casters as seen from the light and sets shadowMatrix and
// shadowStrength. The early return at the top leaves the strength at 0. The map has two layers:
// still casters are kept in a renderbuffer, copied to the shadow texture, and moving casters are
// drawn over the copy. If nothing that matters changed, the map of an earlier frame is used again.
void GlSceneRenderer::DrawShadows(const std::vector<Item>& items, const Camera& camera, Lighting& lighting) {
    if (!shadowsWork_ || items.empty()) return;
    const Transform& view = camera.sceneObject().transform();
    glm::vec3 direction = glm::normalize(lighting.direction);
    // lookAt needs an up vector that is not parallel to the direction, as y would be for a light
    // straight overhead.
    glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightRotation = glm::lookAt(glm::vec3(0.0f), direction, up);
    // The region's centre, in the light's frame, snapped to whole steps.
    float step = kShadowStepTexels * 2.0f * kShadowRadius / kShadowSize;
    glm::vec3 centre = glm::vec3(lightRotation * glm::vec4(view.Position() + view.Forward() * kShadowAhead, 1.0f));
    // A step is 32 * 18 / 1024 = 0.5625 units, so a centre at 1.0 snaps to 1.125. Moving by whole
    // texels keeps the edges of still shadows from crawling.
    centre = glm::round(centre / step) * step;
    // Puts the centre 27 units in front of the light's viewpoint, about the middle of the depth
    // range of 0.1 to 54, so that casters well outside the ball towards the light still fall in.
    glm::mat4 lightView = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -kShadowRadius * 3.0f)) *
                          glm::translate(glm::mat4(1.0f), -centre) * lightRotation;
    glm::mat4 lightProjection =
        glm::ortho(-kShadowRadius, kShadowRadius, -kShadowRadius, kShadowRadius, 0.1f, kShadowRadius * 6.0f);
    glm::mat4 toLight = lightProjection * lightView;
    // From world space to the shadow map's 0..1 texture and depth range.
    glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    // Applied after the change to the 0..1 range, the bias of 0.002 is about 0.11 world units of
    // the 53.9 deep view.
    lighting.shadowMatrix = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, 0.0f, -kShadowBias)) * toTexture * toLight;
    lighting.shadowStrength = kShadowStrength;

    ViewVolume volume(toLight);
    float texelsPerUnit = kShadowSize / (2.0f * kShadowRadius);
    std::vector<Item> casters;
    for (const Item& item : items) {
        const MeshRenderer& mesh = *item.mesh;
        if (mesh.color.a < 0.5f || !volume.Touches(glm::vec3(item.model[3]), kUnitBound * item.scale)) continue;
        // Detail is chosen by shadow texels here, about 57 to a unit, and not by distance from the
        // camera, so that camera moves do not change the casters' shapes.
        float curve = MeshBuilder::CurveRadius(mesh.primitive, mesh.roundness) * item.scale * texelsPerUnit;
        Item caster = item;
        caster.gpu = &meshes_.Get(mesh.primitive, mesh.roundness, MeshBuilder::SegmentsFor(curve));
        casters.push_back(caster);
    }
    std::vector<const Item*> still, moving;
    StateHash stillKey, movingKey;
    stillKey.Add(toLight);
    for (const Item& caster : casters) {
        // The alone flag plays no part: a mesh in the still world that only changes colour casts
        // the same shadow and stays with the still ones.
        bool world = !caster.anchor;
        (world ? still : moving).push_back(&caster);
        StateHash& key = world ? stillKey : movingKey;
        key.Add(caster.model);
        key.Add(caster.gpu->vertexArray);
    }
    // Includes the still key, so a change among the still casters or in the light's region also
    // redraws the combined map.
    movingKey.Add(stillKey.value());
    // Never 0, which means empty.
    std::uint64_t stillShape = stillKey.value() | 1u, shape = movingKey.value() | 1u;
    if (shape == shadowKey_) return;
    shadowKey_ = shape;
    stats_.shadowRedrawn = true;

    // The scene's framebuffer is bound by the caller and is put back at the end; the viewport is
    // not, and DrawScene sets it again.
    GLint framebuffer = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    shadowProgram_->Use();
    auto drawBatch = [&](const GlStaticBatch& batch, const glm::mat4& world) {
        if (batch.triangles() == 0) return;
        shadowProgram_->Set("uLightModel", toLight * world);
        glBindVertexArray(batch.vertexArray());
        glDrawElements(GL_TRIANGLES, batch.triangles() * 3, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        stats_.shadowTriangles += batch.triangles();
    };
    if (stillShape != stillShadowKey_) {
        stillShadowKey_ = stillShape;
        if (stillShadowBatch_.Update(Members(still, true))) ++stats_.batchesBuilt;
        glBindFramebuffer(GL_FRAMEBUFFER, stillShadowFramebuffer_);
        glDisable(GL_SCISSOR_TEST);
        glClear(GL_DEPTH_BUFFER_BIT);
        // A border of one texel keeps the far depth, so that lookups outside
        // the map (clamped to its edge) read as lit.
        glEnable(GL_SCISSOR_TEST);
        glScissor(1, 1, kShadowSize - 2, kShadowSize - 2);
        drawBatch(stillShadowBatch_, glm::mat4(1.0f));
        glDisable(GL_SCISSOR_TEST);
    }
    // The still casters' depth, then the moving casters over it.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, stillShadowFramebuffer_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, shadowFramebuffer_);
    // Depth can only be copied with GL_NEAREST. The scissor has to be off here, as it is after the
    // step above and after MaskCovered, or the border would not be copied.
    glBlitFramebuffer(0, 0, kShadowSize, kShadowSize, 0, 0, kShadowSize, kShadowSize, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, kShadowSize - 2, kShadowSize - 2);
    std::vector<const Item*> grouped;
    for (const Item* caster : moving) {
        // Casters that ride on a moving ancestor are merged by anchor; only those that move by
        // themselves are drawn singly.
        if (!caster->moves) {
            grouped.push_back(caster);
            continue;
        }
        shadowProgram_->Set("uLightModel", toLight * caster->model);
        glBindVertexArray(caster->gpu->vertexArray);
        glDrawElements(GL_TRIANGLES, caster->gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
        stats_.shadowTriangles += Triangles(*caster->gpu);
    }
    for (const Group& group : Groups(grouped, shadowBatches_, true)) drawBatch(*group.batch, group.world);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
}

// Rounds inwards, so that a pixel only partly covered is still drawn: x = 10.4 with a width of 20
// becomes 11 to 30. Rows are counted from the bottom in GL, so an area from 100 to 300 in a frame
// 1920 high is cleared from row 1620, 200 rows high.
void GlSceneRenderer::MaskCovered(const std::vector<Rect>& covered, glm::ivec2 frameSize) {
    // The nearest depth there: every mesh and the sky fail the depth test
    // before they are shaded.
    glEnable(GL_SCISSOR_TEST);
    glClearDepthf(0.0f);
    for (const Rect& area : covered) {
        int left = std::max(0, static_cast<int>(std::ceil(area.x)));
        int top = std::max(0, static_cast<int>(std::ceil(area.y)));
        int right = std::min(frameSize.x, static_cast<int>(std::floor(area.x + area.width)));
        int bottom = std::min(frameSize.y, static_cast<int>(std::floor(area.y + area.height)));
        if (right <= left || bottom <= top) continue;
        glScissor(left, frameSize.y - bottom, right - left, bottom - top);
        glClear(GL_DEPTH_BUFFER_BIT);
    }
    // Later depth clears, for the shadow map and the overlay, count on the far value.
    glClearDepthf(1.0f);
    glDisable(GL_SCISSOR_TEST);
}

// Clearing and masking come first, then shadows, opaque meshes, sky, translucent meshes and
// particles, so that each blended step finds its background in place. Stats start afresh here; the
// overlay adds to them afterwards.
void GlSceneRenderer::DrawScene(const Engine& engine, const Camera& camera, glm::ivec2 frameSize,
                                const std::vector<Rect>& covered) {
    stats_ = Stats();
    Lighting lighting = LightingOf(engine);
    const Sky* sky = SkyOf(engine, camera);
    if (sky) {
        lighting.skyTop = glm::vec3(sky->topColor);
        lighting.skyBottom = glm::vec3(sky->bottomColor);
    } else {
        // Without a sky, fog and sky light take the background colour, so far meshes still fade
        // into it.
        lighting.skyTop = lighting.skyBottom = glm::vec3(camera.clearColor);
    }
    glm::vec4 clear = sky ? sky->bottomColor : camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    MaskCovered(covered, frameSize);
    if (!Programs()) return;
    std::vector<Item> items = Gather(engine, false);
    stats_.meshes = static_cast<int>(items.size());
    // Given all gathered meshes, not just the visible ones, since one outside the view can throw
    // its shadow into it.
    DrawShadows(items, camera, lighting);
    glViewport(0, 0, frameSize.x, frameSize.y);
    std::vector<Item> visible = Visible(items, camera, frameSize);
    stats_.drawn = static_cast<int>(visible.size());
    std::vector<Item> opaque, blended;
    for (Item& item : visible) (item.mesh->color.a < 0.999f ? blended : opaque).push_back(item);
    DrawMeshes(opaque, camera, lighting, true);
    DrawSky(engine, camera);
    DrawMeshes(blended, camera, lighting, false);
    EndFrame();

    const Transform& view = camera.sceneObject().transform();
    glm::vec3 right = view.Rotation() * glm::vec3(1, 0, 0), up = view.Rotation() * glm::vec3(0, 1, 0);
    glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Particles are hidden by nearer meshes but do not hide one another.
    glDepthMask(GL_FALSE);
    for (ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>()) {
        if (!system->enabled() || UnderCanvas(system->sceneObject())) continue;
        glm::mat4 toWorld = system->worldSpace ? glm::mat4(1.0f) : system->sceneObject().transform().WorldMatrix();
        particles_.Draw(*system, viewProjection, toWorld, right, up, 1.0f);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

// Draws the meshes marked to go over the interface, and returns false when there are none or the
// shaders are missing. Shadows are off, because the fresh Lighting has a strength of 0, and
// nothing is merged, because Gather marks overlay meshes as alone.
bool GlSceneRenderer::DrawOverlay(const Engine& engine, const Camera& camera, glm::ivec2 frameSize) {
    std::vector<Item> items = Gather(engine, true);
    if (items.empty() || !Programs()) return false;
    // Forgets earlier depth, that of the covered areas included, so these meshes are hidden only
    // by one another.
    glClear(GL_DEPTH_BUFFER_BIT);
    Lighting lighting = LightingOf(engine);
    DrawMeshes(Visible(items, camera, frameSize), camera, lighting, false);
    glDisable(GL_DEPTH_TEST);
    return true;
}

// Stands for what the 3D picture shows: GlRenderer skips a frame whose hash is unchanged, so a new
// property that affects the drawing has to be added here, or a change to it alone would not
// appear. Without a camera there is no scene, and the hash of nothing is returned.
std::uint64_t GlSceneRenderer::Hash(const Engine& engine, const Camera* camera) {
    StateHash hasher;
    if (!camera) return hasher.value();
    hasher.Add(camera->ViewMatrix());
    hasher.Add(camera->fieldOfView);
    hasher.Add(camera->clearColor);
    for (Sky* sky : engine.FindObjectsOfType<Sky>()) {
        hasher.Add(sky->topColor);
        hasher.Add(sky->bottomColor);
    }
    for (Light* light : engine.FindObjectsOfType<Light>()) {
        hasher.Add(light->Direction());
        hasher.Add(light->color);
        hasher.Add(light->intensity);
        hasher.Add(light->ambientColor);
        hasher.Add(light->ambientIntensity);
    }
    for (MeshRenderer* mesh : engine.FindObjectsOfType<MeshRenderer>()) {
        hasher.Add(mesh);
        hasher.Add(mesh->enabled());
        hasher.Add(mesh->sceneObject().transform().WorldMatrix());
        hasher.Add(mesh->color);
        hasher.Add(mesh->primitive);
        hasher.Add(mesh->roundness);
        hasher.Add(mesh->shininess);
        hasher.Add(mesh->drawOverUi);
        hasher.Add(mesh->texture);
    }
    for (ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>()) {
        // The count and the first position stand for the whole system, which is cheaper than
        // hashing each particle.
        hasher.Add(system->particles().size());
        if (!system->particles().empty()) hasher.Add(system->particles().front().position);
    }
    return hasher.value();
}

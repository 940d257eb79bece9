#include "platform/render/GlSceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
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
#include "platform/scene3d/Sky.h"
#include "platform/engine/StateHash.h"

namespace {
const char* kMeshVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    // Looked up a little off the surface, against shadow acne.
    vShadow = uShadowMatrix * vec4(world.xyz + normalize(vNormal) * 0.03, 1.0);
    gl_Position = uViewProjection * world;
}
)";

const char* kMeshFragment = R"(#version 300 es
precision highp float;
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vShadow;
uniform highp sampler2DShadow uShadowMap;
uniform float uShadowStrength;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uSkyTop;
uniform vec3 uSkyBottom;
uniform vec3 uCameraPosition;
uniform float uShininess;
uniform vec2 uFog;
out vec4 outColor;

// 1 in the light, 0 in full shadow, soft at the edges.
float Lit() {
    if (uShadowStrength <= 0.0) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0) return 1.0;
    vec2 texel = 1.5 / vec2(textureSize(uShadowMap, 0));
    float sum = 0.0;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y) sum += texture(uShadowMap, vec3(p.xy + vec2(x, y) * texel, p.z - 0.002));
    return mix(1.0, sum / 9.0, uShadowStrength);
}

void main() {
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;
    vec4 texel = texture(uTexture, vUv);
    vec4 albedo = uColor * vec4(texel.rgb / max(texel.a, 0.001), texel.a);
    vec3 l = normalize(-uLightDirection);
    vec3 v = normalize(uCameraPosition - vWorld);
    // Wrapped diffuse: light bends round the shapes like soft clay.
    float wrap = clamp(dot(n, l) * 0.5 + 0.5, 0.0, 1.0);
    float diffuse = wrap * wrap;
    vec3 skyFill = mix(uSkyBottom, uSkyTop, n.y * 0.5 + 0.5);
    float lit = Lit();
    vec3 ambient = uAmbient * mix(vec3(1.0), skyFill * 1.15, 0.45) * (0.88 + 0.12 * lit);
    vec3 light = ambient + uLightColor * diffuse * 0.55 * lit;
    vec3 color = albedo.rgb * light;
    float rim = pow(1.0 - clamp(dot(n, v), 0.0, 1.0), 3.0);
    color += rim * 0.22 * mix(vec3(1.0), uSkyTop, 0.5);
    vec3 h = normalize(l + v);
    float gloss = pow(clamp(dot(n, h), 0.0, 1.0), mix(8.0, 96.0, uShininess)) * uShininess;
    color += uLightColor * gloss * 0.55 * lit;
    float fog = smoothstep(uFog.x, uFog.y, length(uCameraPosition - vWorld));
    color = mix(color, uSkyBottom, fog * 0.6);
    outColor = vec4(min(color, vec3(1.0)) * albedo.a, albedo.a);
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

const char* kSkyVertex = R"(#version 300 es
void main() {
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    gl_Position = vec4(corner * 2.0 - 1.0, 0.999, 1.0);
}
)";

const char* kSkyFragment = R"(#version 300 es
precision highp float;
uniform mat4 uInverseViewProjection;
uniform vec2 uViewport;
uniform vec3 uCameraPosition;
uniform vec3 uTop;
uniform vec3 uBottom;
out vec4 outColor;
void main() {
    vec2 ndc = gl_FragCoord.xy / uViewport * 2.0 - 1.0;
    vec4 far = uInverseViewProjection * vec4(ndc, 1.0, 1.0);
    vec3 direction = normalize(far.xyz / far.w - uCameraPosition);
    float t = smoothstep(-0.2, 0.7, direction.y);
    vec3 color = mix(uBottom, uTop, t);
    // A glow at the horizon, and dither against banding.
    color += vec3(0.05, 0.035, 0.02) * exp(-abs(direction.y) * 9.0);
    float noise = fract(sin(dot(gl_FragCoord.xy, vec2(12.9898, 78.233))) * 43758.5453);
    outColor = vec4(color + (noise - 0.5) / 255.0, 1.0);
}
)";

constexpr float kFogStart = 30.0f, kFogEnd = 150.0f;
constexpr int kShadowSize = 1536;
// The shadowed region: a ball of this radius this far ahead of the camera.
constexpr float kShadowRadius = 9.0f, kShadowAhead = 6.0f;
constexpr float kShadowStrength = 0.7f;

bool UnderCanvas(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->parent())
        if (at->GetComponent<Canvas>()) return true;
    return false;
}

const Sky* SkyOf(const Engine& engine, const Camera& camera) {
    if (auto* own = camera.sceneObject().GetComponent<Sky>(); own && own->enabled()) return own;
    for (Sky* sky : engine.FindObjectsOfType<Sky>())
        if (sky->enabled()) return sky;
    return nullptr;
}

}  // namespace

struct GlSceneRenderer::Lighting {
    glm::vec3 direction{-0.35f, -0.8f, 0.5f};
    glm::vec3 color{1.0f, 0.96f, 0.92f};
    glm::vec3 ambient{0.62f, 0.58f, 0.60f};
    glm::vec3 skyTop = glm::vec3(Palette::skyTop);
    glm::vec3 skyBottom = glm::vec3(Palette::skyBottom);
    glm::mat4 shadowMatrix{1.0f};
    float shadowStrength = 0.0f;
};

GlSceneRenderer::GlSceneRenderer(GlMeshCache& meshes, GlTextureCache& textures, GlParticleBatch& particles)
    : meshes_(meshes), textures_(textures), particles_(particles) {}

GlSceneRenderer::~GlSceneRenderer() {
    glDeleteVertexArrays(1, &emptyVertexArray_);
    glDeleteTextures(1, &whiteTexture_);
    glDeleteFramebuffers(1, &shadowFramebuffer_);
    glDeleteTextures(1, &shadowTexture_);
}

bool GlSceneRenderer::Init() {
    meshProgram_ = GlProgram::Create("mesh", kMeshVertex, kMeshFragment);
    skyProgram_ = GlProgram::Create("sky", kSkyVertex, kSkyFragment);
    shadowProgram_ = GlProgram::Create("shadow", kShadowVertex, kShadowFragment);
    if (!meshProgram_ || !skyProgram_ || !shadowProgram_) return false;
    glGenTextures(1, &shadowTexture_);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowSize, kShadowSize, 0, GL_DEPTH_COMPONENT,
                 GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &shadowFramebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTexture_, 0);
    GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    shadowsWork_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGenVertexArrays(1, &emptyVertexArray_);
    const std::uint8_t white[4] = {255, 255, 255, 255};
    glGenTextures(1, &whiteTexture_);
    glBindTexture(GL_TEXTURE_2D, whiteTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    return true;
}

GlSceneRenderer::Lighting GlSceneRenderer::LightingOf(const Engine& engine) const {
    Lighting lighting;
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
    glm::vec4 clear = sky ? sky->bottomColor : camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (!sky) return;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    skyProgram_->Use();
    skyProgram_->Set("uInverseViewProjection", glm::inverse(camera.ProjectionMatrix() * camera.ViewMatrix()));
    skyProgram_->Set("uViewport", glm::vec2(static_cast<float>(viewport[2]), static_cast<float>(viewport[3])));
    skyProgram_->Set("uCameraPosition", camera.sceneObject().transform().Position());
    skyProgram_->Set("uTop", glm::vec3(sky->topColor));
    skyProgram_->Set("uBottom", glm::vec3(sky->bottomColor));
    glBindVertexArray(emptyVertexArray_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

void GlSceneRenderer::DrawMeshes(const std::vector<MeshRenderer*>& meshes, const Camera& camera,
                                 const Lighting& lighting) {
    glm::vec3 eye = camera.sceneObject().transform().Position();
    struct Item {
        MeshRenderer* mesh;
        glm::mat4 model;
        float distance;
    };
    std::vector<Item> opaque, blended;
    for (MeshRenderer* mesh : meshes) {
        glm::mat4 model = mesh->sceneObject().transform().WorldMatrix();
        Item item{mesh, model, glm::distance(eye, glm::vec3(model[3]))};
        (mesh->color.a < 0.999f ? blended : opaque).push_back(item);
    }
    std::sort(blended.begin(), blended.end(), [](const Item& a, const Item& b) { return a.distance > b.distance; });

    meshProgram_->Use();
    meshProgram_->Set("uViewProjection", camera.ProjectionMatrix() * camera.ViewMatrix());
    meshProgram_->Set("uLightDirection", glm::normalize(lighting.direction));
    meshProgram_->Set("uLightColor", lighting.color);
    meshProgram_->Set("uAmbient", lighting.ambient);
    meshProgram_->Set("uSkyTop", lighting.skyTop);
    meshProgram_->Set("uSkyBottom", lighting.skyBottom);
    meshProgram_->Set("uCameraPosition", eye);
    meshProgram_->Set("uFog", glm::vec2(kFogStart, kFogEnd));
    meshProgram_->Set("uTexture", 0);
    meshProgram_->Set("uShadowMap", 1);
    meshProgram_->Set("uShadowMatrix", lighting.shadowMatrix);
    meshProgram_->Set("uShadowStrength", lighting.shadowStrength);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowTexture_);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    auto draw = [&](const Item& item) {
        const MeshRenderer& mesh = *item.mesh;
        const GlTextureCache::Texture* texture = mesh.texture.empty() ? nullptr : textures_.Sprite(mesh.texture);
        glBindTexture(GL_TEXTURE_2D, texture ? texture->id : whiteTexture_);
        glm::mat3 linear(item.model);
        // The camera's view mirrors z, so outward faces wind clockwise on
        // screen; a mirroring scale turns that round again.
        bool mirrored = glm::determinant(linear) < 0.0f;
        if (mesh.primitive == MeshPrimitive::Plane) {
            glDisable(GL_CULL_FACE);
        } else {
            glEnable(GL_CULL_FACE);
            glFrontFace(mirrored ? GL_CCW : GL_CW);
        }
        meshProgram_->Set("uModel", item.model);
        meshProgram_->Set("uNormalMatrix", glm::inverseTranspose(linear));
        meshProgram_->Set("uColor", mesh.color);
        meshProgram_->Set("uShininess", std::clamp(mesh.shininess, 0.0f, 1.0f));
        const GlMeshCache::Mesh& gpu = meshes_.Get(mesh.primitive, mesh.roundness);
        glBindVertexArray(gpu.vertexArray);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    };
    for (const Item& item : opaque) draw(item);
    glDepthMask(GL_FALSE);
    for (const Item& item : blended) draw(item);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
    glDisable(GL_CULL_FACE);
    glFrontFace(GL_CCW);
}

void GlSceneRenderer::DrawShadows(const std::vector<MeshRenderer*>& meshes, const Camera& camera, Lighting& lighting) {
    if (!shadowsWork_ || meshes.empty()) return;
    const Transform& view = camera.sceneObject().transform();
    glm::vec3 centre = view.Position() + view.Forward() * kShadowAhead;
    glm::vec3 direction = glm::normalize(lighting.direction);
    glm::vec3 up = std::abs(direction.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    glm::mat4 lightView = glm::lookAt(centre - direction * (kShadowRadius * 3.0f), centre, up);
    glm::mat4 lightProjection =
        glm::ortho(-kShadowRadius, kShadowRadius, -kShadowRadius, kShadowRadius, 0.1f, kShadowRadius * 6.0f);
    glm::mat4 toLight = lightProjection * lightView;

    GLint framebuffer = 0, viewport[4];
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, viewport);
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer_);
    glViewport(0, 0, kShadowSize, kShadowSize);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 3.0f);
    shadowProgram_->Use();
    for (MeshRenderer* mesh : meshes) {
        if (mesh->color.a < 0.5f) continue;
        shadowProgram_->Set("uLightModel", toLight * mesh->sceneObject().transform().WorldMatrix());
        const GlMeshCache::Mesh& gpu = meshes_.Get(mesh->primitive, mesh->roundness);
        glBindVertexArray(gpu.vertexArray);
        glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
    glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
    // From world space to the shadow map's 0..1 texture and depth range.
    glm::mat4 toTexture = glm::translate(glm::mat4(1.0f), glm::vec3(0.5f)) * glm::scale(glm::mat4(1.0f), glm::vec3(0.5f));
    lighting.shadowMatrix = toTexture * toLight;
    lighting.shadowStrength = kShadowStrength;
}

void GlSceneRenderer::DrawScene(const Engine& engine, const Camera& camera) {
    Lighting lighting = LightingOf(engine);
    if (const Sky* sky = SkyOf(engine, camera)) {
        lighting.skyTop = glm::vec3(sky->topColor);
        lighting.skyBottom = glm::vec3(sky->bottomColor);
    } else {
        lighting.skyTop = lighting.skyBottom = glm::vec3(camera.clearColor);
    }
    std::vector<MeshRenderer*> meshes;
    for (MeshRenderer* mesh : engine.FindObjectsOfType<MeshRenderer>())
        if (mesh->enabled() && !mesh->drawOverUi) meshes.push_back(mesh);
    DrawShadows(meshes, camera, lighting);
    DrawSky(engine, camera);
    DrawMeshes(meshes, camera, lighting);

    const Transform& view = camera.sceneObject().transform();
    glm::vec3 right = view.Rotation() * glm::vec3(1, 0, 0), up = view.Rotation() * glm::vec3(0, 1, 0);
    glm::mat4 viewProjection = camera.ProjectionMatrix() * camera.ViewMatrix();
    glDepthMask(GL_FALSE);
    for (ParticleSystem* system : engine.FindObjectsOfType<ParticleSystem>()) {
        if (!system->enabled() || UnderCanvas(system->sceneObject())) continue;
        glm::mat4 toWorld = system->worldSpace ? glm::mat4(1.0f) : system->sceneObject().transform().WorldMatrix();
        particles_.Draw(*system, viewProjection, toWorld, right, up, 1.0f);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

bool GlSceneRenderer::DrawOverlay(const Engine& engine, const Camera& camera) {
    std::vector<MeshRenderer*> meshes;
    for (MeshRenderer* mesh : engine.FindObjectsOfType<MeshRenderer>())
        if (mesh->enabled() && mesh->drawOverUi) meshes.push_back(mesh);
    if (meshes.empty()) return false;
    glClear(GL_DEPTH_BUFFER_BIT);
    Lighting lighting = LightingOf(engine);
    DrawMeshes(meshes, camera, lighting);
    glDisable(GL_DEPTH_TEST);
    return true;
}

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
        hasher.Add(system->particles().size());
        if (!system->particles().empty()) hasher.Add(system->particles().front().position);
    }
    return hasher.value();
}

// Renders the shop icons of the home's decoration items from their models:
// each item's template alone in front of a camera that frames it, drawn
// offscreen by the game's own renderer, cut to a square and saved as
// assets/sprites/decor/<key>.png. The background colour of the shop cell
// becomes transparent.
//
//     build/release/tendrell_decor_icons [ASSETS]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/desktop/SdlWindowBackend.h"
#include "platform/engine/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/scene3d/Camera.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/RenderTypes.h"
#include "platform/store/MemoryPreferenceStore.h"

namespace {
constexpr int kIconSize = 256;
// Serves both as the camera's clear colour and as the colour SaveSquare removes, so the two cannot
// drift apart.
const glm::vec4 kKey{0.902f, 0.859f, 0.961f, 1.0f};  // the shop cell's lavender, keyed out

// Starts inside out, with min above max, so the first point sets both ends. A box that never
// received a point stays that way, which main uses to detect a model without shapes.
struct Box {
    glm::vec3 min{std::numeric_limits<float>::max()};
    glm::vec3 max{std::numeric_limits<float>::lowest()};
};

// The world box of every drawn shape under root (each shape spans one unit before its transform).
Box Bounds(SceneObject& root) {
    Box box;
    std::vector<MeshRenderer*> meshes;
    root.GetComponentsInChildren(meshes, false);
    for (MeshRenderer* mesh : meshes) {
        glm::mat4 world = mesh->sceneObject().transform().WorldMatrix();
        for (int corner = 0; corner < 8; ++corner) {
            // The three low bits of corner choose the signs: 5 (binary 101) gives (0.5, -0.5,
            // 0.5). All eight corners are needed because a rotation can make any of them the
            // outermost.
            glm::vec4 local{(corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f, 1};
            glm::vec3 point = glm::vec3(world * local);
            box.min = glm::min(box.min, point);
            box.max = glm::max(box.max, point);
        }
    }
    return box;
}

// Looks at the box from the front, a little from above and the left, far enough to hold it.
void Frame(SceneObject& camera, const Box& box, float fieldOfView) {
    glm::vec3 centre = (box.min + box.max) * 0.5f;
    // Half the diagonal is the radius of a sphere around the whole box, so the fit holds from any
    // viewing direction.
    float radius = glm::length(box.max - box.min) * 0.5f;
    glm::vec3 direction = glm::normalize(glm::vec3(-0.35f, 0.45f, -1.0f));
    // The square cut is the picture's width: fit the radius in the horizontal field.
    float halfWidth = std::atan(std::tan(glm::radians(fieldOfView) * 0.5f) * Camera::kAspect);
    // Sine rather than tangent, because the edge of the view has to touch the sphere, not cut
    // through it at its centre. With a half angle of 30 degrees and radius 0.5, the distance is
    // 0.5 / 0.5 * 1.02 = 1.02, including the 2 percent margin.
    float distance = radius / std::sin(halfWidth) * 1.02f;
    glm::vec3 position = centre + direction * distance;
    camera.transform().localPosition = position;
    glm::mat4 view = glm::lookAtLH(position, centre, glm::vec3(0, 1, 0));
    // The view matrix turns world into camera space, while the object needs the opposite rotation.
    // For a unit quaternion the conjugate is that inverse.
    camera.transform().localRotation = glm::conjugate(glm::quat_cast(view));
}

// Expects four bytes per pixel, red first, in rows of size.x pixels without padding. Returns false
// if a surface cannot be made or the PNG cannot be written.
bool SaveSquare(const std::vector<std::uint8_t>& pixels, glm::ivec2 size, const std::string& file) {
    int side = std::min(size.x, size.y);
    // Centres the cut: a 540 by 960 picture gives side 540, left 0 and top 210.
    int left = (size.x - side) / 2, top = (size.y - side) / 2;
    std::vector<std::uint8_t> square(static_cast<std::size_t>(side) * side * 4);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const std::uint8_t* from = &pixels[(static_cast<std::size_t>(y + top) * size.x + x + left) * 4];
            std::uint8_t* to = &square[(static_cast<std::size_t>(y) * side + x) * 4];
            // Sum of the three channel differences from the key, which is (230, 219, 245) in
            // bytes. A pixel of (228, 221, 244) scores 2 + 2 + 1 = 5 and becomes transparent,
            // while (226, 216, 245) scores 7 and stays opaque.
            int distance = std::abs(from[0] - static_cast<int>(kKey.r * 255)) +
                           std::abs(from[1] - static_cast<int>(kKey.g * 255)) +
                           std::abs(from[2] - static_cast<int>(kKey.b * 255));
            std::copy(from, from + 3, to);
            // The rendered alpha is ignored; each pixel becomes either fully clear or fully opaque
            // before scaling.
            to[3] = distance <= 6 ? 0 : 255;
        }
    // This surface borrows the memory of square instead of copying it, so the vector has to
    // outlive it. Freeing the surface leaves the pixels alone.
    SDL_Surface* source =
        SDL_CreateRGBSurfaceWithFormatFrom(square.data(), side, side, 32, side * 4, SDL_PIXELFORMAT_ABGR8888);
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kIconSize, kIconSize, 32, SDL_PIXELFORMAT_ABGR8888);
    bool saved = false;
    if (source && icon) {
        // Without this, SDL would blend by alpha into the empty icon; the blit has to copy the
        // alpha channel as it is.
        SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
        SDL_BlitScaled(source, nullptr, icon, nullptr);
        saved = IMG_SavePNG(icon, file.c_str()) == 0;
    }
    if (source) SDL_FreeSurface(source);
    if (icon) SDL_FreeSurface(icon);
    return saved;
}
}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path assets = argc > 1 ? argv[1] : TENDRELL_SOURCE_ASSETS;
    std::ifstream list(assets / "resources" / "Home" / "DecorItems.json");
    nlohmann::json items = nlohmann::json::parse(list, nullptr, false);
    // A missing or malformed file ends up here too, since the parse then gives a discarded value
    // that is not an object.
    if (!items.is_object() || !items.contains("items") || !items["items"].is_array()) {
        std::fprintf(stderr, "no item list under %s\n", assets.c_str());
        return 1;
    }
    WindowOptions options;
    options.offscreen = true;
    // Narrower than tall, so the square cut keeps the full width, the side Frame fits the model
    // to.
    options.width = 540;
    options.height = 960;
    std::string error;
    auto backend = SdlWindowBackend::Open(options, error);
    if (!backend) {
        std::fprintf(stderr, "no offscreen GL context: %s\n", error.c_str());
        return 1;
    }
    std::filesystem::create_directories(assets / "sprites" / "decor");
    int written = 0;
    for (const auto& item : items["items"]) {
        std::string key = item.value("asset", "");
        if (key.empty()) continue;
        // Each item gets its own engine and scene, so no earlier model can show up in its picture.
        // The services are moved into the engine and must be built anew each time; the window
        // backend is shared.
        EngineServices services;
        services.contentDirectory = assets;
        services.dataDirectory = std::filesystem::temp_directory_path();
        services.preferences = std::make_unique<MemoryPreferenceStore>();
        services.device = std::make_unique<DesktopDeviceInfo>(DesktopDeviceInfo::Headless("en"));
        Engine engine(std::move(services));
        RegisterRenderTypes(engine.registry());
        // The decoration components are not needed to draw a model.
        Scene* scene = engine.CreateScene("Icon");
        engine.SetActiveScene(scene);
        SceneObject& light = *scene->CreateRoot("Light");
        Light* sun = light.AddComponent<Light>();
        sun->intensity = 1.05f;
        sun->ambientIntensity = 0.8f;
        light.transform().SetLocalEulerAngles({45.0f, 25.0f, 0.0f});
        SceneObject& cameraObject = *scene->CreateRoot("Camera");
        Camera* camera = cameraObject.AddComponent<Camera>();
        camera->clearColor = kKey;
        SceneObject* model = engine.templates().Instantiate("Decor/" + key);
        // An item whose template cannot be instantiated is skipped, whereas a renderer that cannot
        // be created ends the whole run.
        if (!model) continue;
        Box box = Bounds(*model);
        if (box.min.x > box.max.x) box = {glm::vec3(-0.3f), glm::vec3(0.3f)};  // an empty slot
        Frame(cameraObject, box, camera->fieldOfView);
        auto renderer = GlRenderer::Create(engine, *backend);
        if (!renderer) {
            std::fprintf(stderr, "the renderer cannot be set up\n");
            return 1;
        }
        engine.SetRenderer(renderer.get());
        engine.Step(1.0 / 60.0);
        renderer->Render();
        glm::ivec2 size;
        std::vector<std::uint8_t> pixels = renderer->ReadPixels(size);
        std::string file = (assets / "sprites" / "decor" / (key + ".png")).string();
        if (SaveSquare(pixels, size, file)) ++written;
        // The renderer is declared after the engine and so is destroyed first; the engine must let
        // go of the raw pointer before that.
        engine.SetRenderer(nullptr);
    }
    // Counts saved files only, so skipped items and failed saves make the number smaller than the
    // item list.
    std::printf("wrote %d icons to %s\n", written, (assets / "sprites" / "decor").c_str());
    return 0;
}

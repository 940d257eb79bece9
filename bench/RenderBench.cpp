/*
 * Builds one fixed scene in an engine of its own and times drawing it offscreen, once with a
 * change before each frame and once with nothing changing. RoomScene fills the scene with 3D
 * shapes first and widgets after, counting both for the report. Drawing stacks the window backend,
 * the room and the renderer in that order and takes them down in reverse. If the backend or the
 * renderer cannot be made, the renderer stays null and the benchmark is skipped with the stored
 * message. BM_DrawRoomAndHud calls the renderer itself, while BM_StillFrame hands it to the engine
 * and goes through Step.
 */
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/scene3d/Camera.h"
#include "platform/widgets/Canvas.h"
#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/render/GlRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/scene3d/Light.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/widgets/Palette.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/scene3d/RenderTypes.h"
#include "platform/widgets/WidgetTypes.h"
#include "platform/desktop/SdlWindowBackend.h"
#include "platform/scene3d/Sky.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/UiDrawList.h"
#include "platform/widgets/UiRect.h"

// Drawing a cosy room of about thirty shapes under a HUD of about sixty
// widgets, offscreen. TENDRELL_BENCH_SCREENSHOT=FILE also writes the picture.
namespace {

// Unpacks 0xRRGGBB into floats from 0 to 1 with full alpha; bits above the lowest 24 are ignored.
// 0xf5c04a has the bytes 245, 192 and 74 and becomes about 0.96, 0.75, 0.29.
glm::vec4 Hex(unsigned rgb) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, 1.0f};
}

class RoomScene {
public:
    RoomScene() {
        EngineServices services;
        const char* assets = std::getenv("TENDRELL_ASSETS");
        // An empty variable counts as unset, so the source tree's assets are used in both cases.
        services.contentDirectory = assets && *assets ? assets : TENDRELL_SOURCE_ASSETS;
        services.dataDirectory = std::filesystem::temp_directory_path();
        services.preferences = std::make_unique<MemoryPreferenceStore>();
        DesktopDeviceInfo::Options device;
        device.languageOverride = "en";
        services.device = std::make_unique<DesktopDeviceInfo>(device);
        engine_ = std::make_unique<Engine>(std::move(services));
        // Both sets of types are registered before the Build calls, which add components of these
        // types.
        RegisterRenderTypes(engine_->registry());
        RegisterWidgetTypes(engine_->registry());
        scene_ = engine_->CreateScene("Room");
        BuildRoom();
        BuildHud();
    }

    Engine& engine() { return *engine_; }
    int meshes() const { return meshes_; }
    int widgets() const { return widgets_; }
    // Turns the coins a little, so that the next frame has something new.
    void Spin() {
        // The turn is multiplied on the right, so it happens about the coin's own z axis, whatever
        // tilt BuildRoom gave it. It adds to the rotation so far, and no two successive frames
        // show the coins in the same pose.
        for (SceneObject* coin : coins_)
            coin->transform().localRotation =
                coin->transform().localRotation * Transform::FromEuler({0.0f, 0.0f, 3.0f});
    }

private:
    // Shapes are scene roots, so the position given is the world position and the size does not
    // pass on to another shape. Going through here is also what keeps meshes_ right: BuildRoom
    // makes 27 named shapes and three coins, 30 in all.
    SceneObject& Shape(const char* name, MeshPrimitive primitive, glm::vec3 at, glm::vec3 size, unsigned color,
                       glm::vec3 turn = glm::vec3(0.0f), float shininess = 0.15f) {
        SceneObject& object = *scene_->CreateRoot(name);
        object.transform().localPosition = at;
        object.transform().localScale = size;
        object.transform().SetLocalEulerAngles(turn);
        auto* mesh = object.AddComponent<MeshRenderer>();
        mesh->primitive = primitive;
        mesh->color = Hex(color);
        mesh->shininess = shininess;
        ++meshes_;
        return object;
    }

    void BuildRoom() {
        SceneObject& eye = *scene_->CreateRoot("MainCamera");
        eye.transform().localPosition = {0.0f, 2.3f, -6.2f};
        eye.transform().SetLocalEulerAngles({12.0f, 0.0f, 0.0f});
        eye.AddComponent<Camera>();
        eye.AddComponent<Sky>();
        SceneObject& sun = *scene_->CreateRoot("Sun");
        sun.transform().SetLocalEulerAngles({48.0f, -28.0f, 0.0f});
        sun.AddComponent<Light>();

        using P = MeshPrimitive;
        Shape("Floor", P::Plane, {0, 0, 1}, {9, 1, 9}, 0xf3d2c1);
        Shape("Rug", P::Cylinder, {0, 0.01f, 0.6f}, {3.2f, 0.02f, 2.2f}, 0xf6b8c8);
        Shape("BackWall", P::Cube, {0, 2.5f, 4}, {9, 5, 0.2f}, 0xfbe3e8);
        Shape("LeftWall", P::Cube, {-4.4f, 2.5f, 1}, {0.2f, 5, 7}, 0xf7d6de);
        // The depth keeps this off the plane of the wall. With primitives one unit wide, the
        // wall's front face is at 4 - 0.1 = 3.9, and the window spans 3.85 to 3.91: it stands out
        // by 0.05 and its back is sunk into the wall, so no two faces coincide and flicker.
        Shape("Window", P::RoundedBox, {1.6f, 2.6f, 3.88f}, {1.6f, 1.4f, 0.06f}, 0xcfeaf5);
        Shape("Frame", P::RoundedBox, {-1.7f, 2.7f, 3.88f}, {1.0f, 0.8f, 0.06f}, 0xffd9a8);
        Shape("Wreath", P::Torus, {-0.2f, 3.1f, 3.86f}, {0.7f, 0.7f, 0.7f}, 0x8fd3b6, {90, 0, 0});
        Shape("SofaSeat", P::RoundedBox, {-1.4f, 0.45f, 2.8f}, {2.6f, 0.5f, 1.0f}, 0xb58cd9);
        Shape("SofaBack", P::RoundedBox, {-1.4f, 1.0f, 3.3f}, {2.6f, 1.0f, 0.35f}, 0xa77bd0);
        Shape("SofaArmL", P::RoundedBox, {-2.75f, 0.7f, 2.8f}, {0.35f, 0.8f, 1.0f}, 0xa77bd0);
        Shape("SofaArmR", P::RoundedBox, {-0.05f, 0.7f, 2.8f}, {0.35f, 0.8f, 1.0f}, 0xa77bd0);
        Shape("Cushion", P::RoundedBox, {-1.9f, 0.85f, 3.0f}, {0.6f, 0.5f, 0.2f}, 0xffc9a3, {-12, 8, 0});
        Shape("TableTop", P::Cylinder, {0.6f, 0.62f, 1.2f}, {1.3f, 0.08f, 1.3f}, 0xffffff, glm::vec3(0.0f), 0.5f);
        Shape("TableLeg", P::Cylinder, {0.6f, 0.3f, 1.2f}, {0.16f, 0.6f, 0.16f}, 0xe9b99a);
        Shape("Mug", P::Cylinder, {0.85f, 0.76f, 1.1f}, {0.16f, 0.2f, 0.16f}, 0xff8a80, glm::vec3(0.0f), 0.4f);
        Shape("LampPole", P::Cylinder, {2.9f, 0.9f, 2.9f}, {0.08f, 1.8f, 0.08f}, 0xd9c2b0);
        Shape("LampShade", P::Cone, {2.9f, 2.0f, 2.9f}, {0.8f, 0.6f, 0.8f}, 0xffe7a3);
        Shape("LampBase", P::Cylinder, {2.9f, 0.03f, 2.9f}, {0.5f, 0.06f, 0.5f}, 0xd9c2b0);
        Shape("Pot", P::Cylinder, {-3.4f, 0.35f, 1.4f}, {0.6f, 0.7f, 0.6f}, 0xff9e80);
        Shape("Leaves1", P::Sphere, {-3.4f, 1.05f, 1.4f}, {0.9f, 0.9f, 0.9f}, 0x7fcf9f);
        Shape("Leaves2", P::Sphere, {-3.2f, 1.5f, 1.5f}, {0.6f, 0.6f, 0.6f}, 0x95dcb0);
        Shape("Body", P::Capsule, {-0.9f, 1.05f, 0.2f}, {0.9f, 1.5f, 0.9f}, 0xff9fb6);
        Shape("Belly", P::Sphere, {-0.9f, 0.95f, -0.05f}, {0.55f, 0.55f, 0.5f}, 0xff9fb6);
        Shape("Head", P::Sphere, {-0.9f, 2.05f, 0.2f}, {0.55f, 0.6f, 0.55f}, 0xffe0cc);
        Shape("Hair", P::Sphere, {-0.9f, 2.15f, 0.26f}, {0.6f, 0.6f, 0.6f}, 0x6b3f57);
        Shape("Crib", P::RoundedBox, {2.4f, 0.5f, 0.4f}, {1.2f, 0.7f, 0.8f}, 0xfff3e6);
        Shape("Ball", P::Sphere, {1.5f, 0.18f, -0.6f}, {0.36f, 0.36f, 0.36f}, 0x8ec5ff, glm::vec3(0.0f), 0.6f);
        // The coins climb to the right, at x 1.0, 1.45, 1.9 and y 1.5, 1.75, 2.0, each turned 25
        // degrees further than the last.
        for (int i = 0; i < 3; ++i) {
            SceneObject& coin = Shape("Coin", P::Coin, {1.0f + 0.45f * i, 1.5f + 0.25f * i, -1.2f},
                                      {0.4f, 0.4f, 0.4f}, 0xffc94d, {80, -20.0f + 25.0f * i, 0}, 0.8f);
            coins_.push_back(&coin);
        }
        SceneObject& sparkle = *scene_->CreateRoot("Sparkle");
        sparkle.transform().localPosition = {1.5f, 1.8f, -1.2f};
        auto* sparks = sparkle.AddComponent<ParticleSystem>();
        sparks->burstCount = 40;
        sparks->spread = 180;
        sparks->startSpeed = 1.2f;
        sparks->gravity = {0, -0.6f, 0};
        // The long lifetime keeps the burst from dying out early in a run, which would leave later
        // frames with less to draw.
        sparks->lifetime = 60.0f;
        sparks->startSize = 0.12f;
        sparks->endSize = 0.06f;
        sparks->startColor = Hex(0xfff2a8);
        sparks->endColor = {1, 0.8f, 0.5f, 0.6f};
        sparks->additive = true;
        sparks->Play();
        // Runs the burst 0.4 seconds ahead, so that the first frame already shows it spread out.
        // At speed 1.2 a spark is then about 0.48 units from the start, before gravity is counted.
        for (int frame = 0; frame < 24; ++frame) sparks->Simulate(1.0f / 60);
    }

    // Takes the centre in canvas coordinates even for nested widgets and converts it to an offset
    // from the parent's corner, to which both anchors are pinned. QuestionPanel is centred on
    // (540, 1470) and 960 by 760 in size, so its corner is (60, 1090), and a child at (540, 1410)
    // is stored as (480, 320). The parent must already have a UiRect with its final place and
    // size, because its rectangle is read here and now.
    SceneObject& Widget(SceneObject& parent, const char* name, glm::vec2 centre, glm::vec2 size) {
        SceneObject& object = *parent.CreateChild(name);
        auto* rect = object.AddComponent<UiRect>();
        rect->anchorMin = rect->anchorMax = {0, 0};
        Rect origin = parent.GetComponent<UiRect>()->CanvasRect();
        rect->SetCenterSize(centre - glm::vec2(origin.x, origin.y), size);
        ++widgets_;
        return object;
    }
    // A radius of half the height rounds the ends fully: 110 high with 55 makes a pill, and 74 by
    // 74 with 37 a circle.
    Image& Panel(SceneObject& parent, const char* name, glm::vec2 centre, glm::vec2 size, glm::vec4 color, float radius) {
        auto* image = Widget(parent, name, centre, size).AddComponent<Image>();
        image->color = color;
        image->cornerRadius = radius;
        return *image;
    }
    TextLabel& Label(SceneObject& parent, const char* name, glm::vec2 centre, glm::vec2 size, const std::string& text,
                     float fontSize, glm::vec4 color, bool bold = false) {
        auto* label = Widget(parent, name, centre, size).AddComponent<TextLabel>();
        label->text = text;
        label->fontSize = fontSize;
        label->color = color;
        label->bold = bold;
        return *label;
    }
    void Icon(SceneObject& parent, const char* name, glm::vec2 centre, float size, const char* sprite,
              glm::vec4 tint = Palette::white) {
        auto* image = Widget(parent, name, centre, {size, size}).AddComponent<Image>();
        image->sprite = sprite;
        image->color = tint;
        image->raycastTarget = false;
    }
    // Here x is the centre of the round badge, and the bar is centred 120 to its right. The
    // coloured fill is 12 smaller than its track both ways, which leaves a rim of 6 all round. The
    // number shown is the fill times 150, cut to a whole number: 0.55 gives 82.5 and shows 82.
    void StatBar(SceneObject& hud, const char* name, float x, const char* sprite, glm::vec4 color, float fill) {
        Panel(hud, name, {x + 120, 428}, {200, 44}, {0.97f, 0.87f, 0.90f, 1.0f}, 22);
        Image& bar = Panel(hud, (std::string(name) + "Fill").c_str(), {x + 120, 428}, {188, 32}, color, 16);
        bar.fill = ImageFill::Horizontal;
        bar.fillAmount = fill;
        bar.sceneObject().AddComponent<Animator>();
        Panel(hud, (std::string(name) + "Badge").c_str(), {x, 428}, {96, 96}, Palette::white, 48);
        Icon(hud, (std::string(name) + "Icon").c_str(), {x, 428}, 60, sprite, color);
        Label(hud, (std::string(name) + "Value").c_str(), {x + 120, 480}, {200, 44}, std::to_string(int(fill * 150)), 30,
              Palette::plumSoft, true);
    }
    // A null sprite means no icon, and the text is centred on the button. With an icon, the text
    // moves 40 to the right: its box then starts at 580 - 320 = 260, clear of the icon, which ends
    // at 232. Text and icon are children of the button, yet their positions are still given in
    // canvas coordinates.
    void Choice(SceneObject& panel, const char* name, float y, const std::string& text, glm::vec4 color, const char* sprite) {
        Image& back = Panel(panel, name, {540, y}, {820, 132}, color, 66);
        back.sceneObject().AddComponent<Button>();
        Label(back.sceneObject(), "Text", {sprite ? 580.0f : 540.0f, y}, {640, 100}, text, 44, Palette::white, true);
        if (sprite) Icon(back.sceneObject(), "Icon", {200, y}, 64, sprite);
    }

    void BuildHud() {
        // The root gets its stretched UiRect before the first widget, since Widget reads the
        // parent's rectangle. It is made without Widget and so is not part of the widget count.
        SceneObject& hud = *scene_->CreateRoot("HUD");
        hud.AddComponent<Canvas>()->sortOrder = 10;
        hud.AddComponent<UiRect>()->Stretch();

        Panel(hud, "CoinsPanel", {230, 130}, {380, 110}, Palette::white, 55);
        Icon(hud, "CoinIcon", {105, 130}, 80, "icons/coin", Hex(0xf5c04a));
        Label(hud, "ChangeMoney", {230, 215}, {200, 50}, "+50", 40, Hex(0x3fb68b), true);
        Label(hud, "CoinsText", {250, 130}, {200, 90}, "1,250", 54, Palette::plum, true).alignment = TextAlignment::Left;
        Image& settings = Panel(hud, "SettingsButton", {960, 130}, {110, 110}, Palette::white, 55);
        settings.sceneObject().AddComponent<Button>();
        Icon(hud, "SettingsIcon", {960, 130}, 64, "icons/settings", Palette::plumSoft);
        const char* corner[] = {"icons/shop", "icons/home", "icons/gift"};
        for (int i = 0; i < 3; ++i) {
            Image& round = Panel(hud, "CornerButton", {960, 560.0f + 130.0f * i}, {104, 104}, Palette::white, 52);
            round.sceneObject().AddComponent<Button>();
            Icon(round.sceneObject(), "Icon", {960, 560.0f + 130.0f * i}, 60, corner[i], Palette::rose);
        }

        Panel(hud, "ProgressBar", {540, 285}, {800, 96}, Palette::white, 48);
        Label(hud, "CurrentWeek", {200, 285}, {90, 80}, "3", 48, Palette::plum, true);
        Label(hud, "NextWeek", {880, 285}, {90, 80}, "4", 48, Palette::plumSoft, true);
        Panel(hud, "Track", {540, 285}, {500, 20}, Palette::pink, 10);
        // Markers stand at x 415, 540 and 665 on a track that runs from 290 to 790. The first two
        // are coloured and checked as done, the third is left pale.
        for (int i = 0; i < 3; ++i) {
            Panel(hud, "Marker", {415.0f + 125.0f * i, 285}, {74, 74}, i < 2 ? Palette::rose : Palette::pink, 37);
            if (i < 2) Icon(hud, "Check", {415.0f + 125.0f * i, 285}, 44, "icons/check");
        }
        StatBar(hud, "MoodBar", 90, "icons/heart", Palette::rose, 0.72f);
        StatBar(hud, "HealthBar", 430, "icons/baby_bottle", Palette::mint, 0.55f);
        StatBar(hud, "MoralityBar", 770, "icons/star", Hex(0xf5c04a), 0.86f);

        Image& question = Panel(hud, "QuestionPanel", {540, 1470}, {960, 760}, Palette::cream, 56);
        SceneObject& panel = question.sceneObject();
        panel.AddComponent<Animator>()->SetBool("IsShowX3", true);
        // The tag reaches from y 1070 to 1160 while the panel begins at 1090, so it sticks out 20
        // above the panel's edge on purpose.
        Panel(panel, "NameTag", {300, 1115}, {340, 90}, Palette::rose, 45);
        Label(panel, "QuestionName", {300, 1115}, {300, 80}, "Mia", 44, Palette::white, true);
        Label(panel, "QuestionText", {540, 1250}, {840, 170},
              "Your sister wants to throw a surprise party for the baby. What do you say?", 46, Palette::plum);
        Choice(panel, "Option1Button", 1410, "Sounds lovely!", Palette::mint, nullptr);
        Choice(panel, "Option2Button", 1565, "Maybe next month", Palette::coral, nullptr);
        Choice(panel, "Option3Button", 1720, "Let's plan it together", Hex(0xb58cd9), "icons/video");
        // Sits across the top edge of the third option, which begins at y 1654; the tag begins at
        // 1648. It is a child of the panel, not of the button, so it would not follow if the
        // button were moved.
        Panel(panel, "AdTag", {890, 1672}, {96, 48}, Hex(0xf5c04a), 24);
        Label(panel, "AdText", {890, 1672}, {90, 44}, "FREE", 26, Palette::white, true);

        Image& thought = Panel(hud, "ThoughtPanel", {300, 700}, {420, 130}, Palette::white, 65);
        thought.sceneObject().AddComponent<Animator>()->SetBool("IsShow", true);
        Label(thought.sceneObject(), "ThoughtText", {300, 700}, {360, 110}, "A party? Already?", 40, Palette::plum);
        Panel(hud, "ThoughtDot1", {150, 790}, {44, 44}, Palette::white, 22);
        Panel(hud, "ThoughtDot2", {120, 835}, {26, 26}, Palette::white, 13);
        // The x values 210, 550 and 890 are the centres of the three stat bars, 90, 430 and 770
        // plus 120. Moving a bar means moving its change label too.
        for (int i = 0; i < 3; ++i)
            Label(hud, "StatChange", {210.0f + 340.0f * i, 375}, {120, 40}, i == 1 ? "-5" : "+10", 30,
                  i == 1 ? Palette::coral : Hex(0x3fb68b), true);
        SceneObject& confetti = Widget(hud, "Confetti", {540, 960}, {10, 10});
        auto* burst = confetti.AddComponent<ParticleSystem>();
        burst->burstCount = 60;
        burst->spread = 70;
        burst->startSpeed = 900;
        // This burst is measured in canvas units, where y grows downwards: the direction of -1
        // shoots the pieces up and the positive gravity pulls them back down.
        burst->gravity = {0, 1200, 0};
        burst->direction = {0, -1, 0};
        burst->lifetime = 60;
        burst->startSize = 34;
        burst->endSize = 18;
        burst->startColor = Hex(0xff7a9c);
        burst->endColor = Hex(0xffc94d);
        burst->Play();
        // A quarter of a second ahead, a piece shot straight up has risen about 900 * 0.25 - 0.5 *
        // 1200 * 0.0625, or 187 units, so the confetti is in full flight in the first frame.
        for (int frame = 0; frame < 15; ++frame) burst->Simulate(1.0f / 60);
    }

    // Owns the scene and its objects; scene_ and coins_ only point into it and are valid as long
    // as it lives.
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
    std::vector<SceneObject*> coins_;
    int meshes_ = 0, widgets_ = 0;
};

struct Drawing {
    std::unique_ptr<SdlWindowBackend> backend;
    std::unique_ptr<RoomScene> room;
    std::unique_ptr<GlRenderer> renderer;
    std::string error;

    Drawing() {
        // Drops Info messages and passes the rest on, so that warnings and errors still show
        // between the results.
        Log::SetSink([](LogLevel level, std::string_view text) {
            if (level != LogLevel::Info) Log::DefaultSink(level, text);
        });
        WindowOptions options;
        options.offscreen = true;
        // Text that does not begin with a number leaves the default size, and "720" alone changes
        // just the width.
        if (const char* size = std::getenv("TENDRELL_WINDOW_SIZE")) std::sscanf(size, "%dx%d", &options.width, &options.height);
        backend = SdlWindowBackend::Open(options, error);
        if (!backend) return;
        room = std::make_unique<RoomScene>();
        renderer = GlRenderer::Create(room->engine(), *backend);
        if (!renderer) error = "the renderer cannot be set up";
    }
    // The renderer was made from the room's engine and the backend, so it goes first. The explicit
    // resets also finish the teardown before the log sink is restored; left to the members' own
    // destructors, it would come after.
    ~Drawing() {
        renderer.reset();
        room.reset();
        backend.reset();
        Log::ResetSink();
    }
};

void BM_DrawRoomAndHud(benchmark::State& state) {
    Drawing drawing;
    if (!drawing.renderer) {
        state.SkipWithError(drawing.error.c_str());
        return;
    }
    // One frame is drawn before timing, which keeps first-use work out of the figures. The
    // screenshot is taken before any Spin, so it shows the same pose however many iterations
    // follow.
    drawing.renderer->Render();
    if (const char* file = std::getenv("TENDRELL_BENCH_SCREENSHOT")) drawing.renderer->SaveScreenshot(file);
    for (auto _ : state) {
        drawing.room->Spin();
        drawing.renderer->Render();
    }
    state.counters["meshes"] = drawing.room->meshes();
    state.counters["widgets"] = drawing.room->widgets();
}
BENCHMARK(BM_DrawRoomAndHud)->Unit(benchmark::kMillisecond);

// A still frame: the renderer only works out that nothing changed.
void BM_StillFrame(benchmark::State& state) {
    Drawing drawing;
    if (!drawing.renderer) {
        state.SkipWithError(drawing.error.c_str());
        return;
    }
    Engine& engine = drawing.room->engine();
    engine.clock().clockSpeed = 0.0f;  // the particles hold still
    // From here on Step reaches the renderer by itself, so the loop measures a whole engine frame
    // and not just a Render call.
    engine.SetRenderer(drawing.renderer.get());
    // The first picture has to be drawn once; these steps get that done before timing starts.
    engine.Step(1.0 / 60);
    engine.Step(1.0 / 60);
    for (auto _ : state) engine.Step(1.0 / 60);
    // Counts from the renderer's creation, the steps before the loop included. A small number that
    // stays the same for more iterations shows that still frames were skipped; one that grows with
    // them means something in the scene keeps changing.
    state.counters["drawn"] = static_cast<double>(drawing.renderer->framesDrawn());
}
BENCHMARK(BM_StillFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

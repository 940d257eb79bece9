/*
 * Checks the renderer's savings through counts and pixels instead of timings. Two tests call the
 * mesh builder and the font library directly. The others build on a fixture that adds a camera and
 * a light to the offscreen engine, place shapes, step frames and then read the scene statistics or
 * the frame's pixels. Since an unchanged scene draws no new frame, several of them edit a label or
 * a colour to get one. The statistics describe the latest drawing, so a number to be compared
 * later is copied before the next step.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/scene3d/Camera.h"
#include "platform/render/FontLibrary.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshBuilder.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/widgets/TextLabel.h"
#include "platform/render/TextLayout.h"

// What keeps drawing cheap: detail by size on screen, skipping what is out
// of view, a shadow map kept while nothing moves, and fonts opened once.
namespace {

// Pins the choice of segments at sample sizes, then checks the rule between them: a larger radius
// never gets fewer segments.
TEST(RenderDetailTest, CurvesGetTheDetailTheirSizeOnScreenNeeds) {
    struct Case {
        float radiusPixels;
        int segments;
    };
    const Case cases[] = {{0.0f, 8}, {5.0f, 8}, {20.0f, 16}, {100.0f, 24}, {1000.0f, 48}};
    for (const Case& c : cases) EXPECT_EQ(MeshBuilder::SegmentsFor(c.radiusPixels), c.segments) << c.radiusPixels;
    // Compares each radius with one half as large again, from 1 against 1.5 up to about 1478
    // against 2217, so a dip between the table's sizes would show.
    for (float radius = 1.0f; radius < 2000.0f; radius *= 1.5f)
        EXPECT_LE(MeshBuilder::SegmentsFor(radius), MeshBuilder::SegmentsFor(radius * 1.5f)) << radius;
    // Six times the segments must give more than eight times the indices, because a sphere is
    // divided both around and from pole to pole.
    EXPECT_LT(MeshBuilder::Build(MeshPrimitive::Sphere, 0.0f, 8).indices.size() * 8,
              MeshBuilder::Build(MeshPrimitive::Sphere, 0.0f, 48).indices.size());
    // A box's flat faces are never cut up, whatever the detail.
    EXPECT_EQ(MeshBuilder::Build(MeshPrimitive::Cube, 0.0f, 48).indices.size(), 36u);
    // A radius of zero marks a shape with nothing round to refine: the plane ignores the 0.2 that
    // the rounded box returns.
    EXPECT_EQ(MeshBuilder::CurveRadius(MeshPrimitive::Plane, 0.2f), 0.0f);
    EXPECT_EQ(MeshBuilder::CurveRadius(MeshPrimitive::RoundedBox, 0.2f), 0.2f);
}

class RenderCostTest : public RenderFrameTest {
protected:
    void SetUp() override {
        RenderFrameTest::SetUp();
        // A skip in the base SetUp returns from that function alone. Without this check world()
        // would be dereferenced while it may still be null.
        if (IsSkipped()) return;
        eye_ = world().scene().CreateRoot("Camera");
        eye_->AddComponent<Camera>();
        // From z = -5 the camera looks along positive z, so shapes at the origin are in view and
        // one at z = -20 is behind it.
        eye_->transform().localPosition = {0, 0, -5};
        sun_ = world().scene().CreateRoot("Sun");
        sun_->AddComponent<Light>();
        sun_->transform().SetLocalEulerAngles({50, 30, 0});
    }
    // Returns the component, so a caller can set its colour or reach the object's transform
    // through sceneObject(). Names may repeat.
    MeshRenderer& Shape(const char* name, MeshPrimitive primitive, glm::vec3 at) {
        SceneObject& object = *world().scene().CreateRoot(name);
        object.transform().localPosition = at;
        auto* mesh = object.AddComponent<MeshRenderer>();
        mesh->primitive = primitive;
        return *mesh;
    }
    const GlSceneRenderer::Stats& Stats() { return renderer().sceneStats(); }

    // Both belong to the scene and are null until SetUp has run past its skip check.
    SceneObject* eye_ = nullptr;
    SceneObject* sun_ = nullptr;
};

TEST_F(RenderCostTest, WhatIsOutOfViewIsSkippedAndFarShapesAreCoarser) {
    MeshRenderer& near = Shape("Near", MeshPrimitive::Sphere, {0, 0, 0});
    MeshRenderer& far = Shape("Far", MeshPrimitive::Sphere, {0, 0, 80});
    Shape("Behind", MeshPrimitive::Sphere, {0, 0, -20});
    Shape("Aside", MeshPrimitive::Cube, {40, 0, 0});
    world().Frames(1);
    // The first count takes in every enabled mesh, seen or not; the second takes in those that
    // passed the view test.
    EXPECT_EQ(Stats().meshes, 4);
    EXPECT_EQ(Stats().drawn, 2) << "only the two in front of the camera";

    // One sphere is shown at a time, so the triangle total belongs to it alone. The far one is 85
    // units from the camera, the near one 5.
    far.SetEnabled(false);
    near.sceneObject().transform().localPosition.x = 0.01f;
    world().Frames(1);
    int nearTriangles = Stats().triangles;
    near.SetEnabled(false);
    far.SetEnabled(true);
    world().Frames(1);
    // If the near sphere took 1000 triangles, the far one could take at most 249.
    EXPECT_LT(Stats().triangles * 4, nearTriangles) << "a far sphere needs a fraction of a near one's triangles";
}

// Tells changes that alter the shadow's shape or direction from those that alter only the picture.
TEST_F(RenderCostTest, ShadowMapIsRedrawnOnlyWhenACasterOrTheLightMoves) {
    MeshRenderer& cube = Shape("Cube", MeshPrimitive::Cube, {0, 0, 0});
    Shape("Floor", MeshPrimitive::Plane, {0, -0.5f, 0}).sceneObject().transform().localScale = {8, 1, 8};
    auto* label = world().Widget("Title", {140, 100, 800, 160}).AddComponent<TextLabel>();
    label->text = "Day 1";
    world().Frames(1);
    // The first frame has no earlier map to keep, so it must draw one, with at least one triangle
    // in it.
    EXPECT_TRUE(Stats().shadowRedrawn);
    EXPECT_GT(Stats().shadowTriangles, 0);

    struct Change {
        const char* what;
        std::function<void()> apply;
        bool redraws;
    };
    // The changes build on each other: the cube is still at x = 0.5 when its colour and then the
    // light change. Each entry therefore needs a settled scene before it.
    const Change changes[] = {
        {"a label", [&] { label->text = "Day 2"; }, false},
        {"the caster", [&] { cube.sceneObject().transform().localPosition.x = 0.5f; }, true},
        {"its colour", [&] { cube.color = {0.9f, 0.2f, 0.2f, 1.0f}; }, false},
        {"the light", [&] { sun_->transform().SetLocalEulerAngles({60, 30, 0}); }, true},
    };
    int frame = 0;
    auto settle = [&] {
        // New frames with the scene unchanged: what moved settles.
        for (int i = 0; i < 4; ++i) {
            // Still frames are not redrawn, so the label gets a new text each time, "Frame 1" to
            // "Frame 4" in the first call and "Frame 5" onwards in the next.
            label->text = "Frame " + std::to_string(++frame);
            world().Frames(1);
        }
    };
    for (const Change& change : changes) {
        settle();
        // Taken after settling, so the difference below counts the frame of this change alone.
        std::int64_t drawn = renderer().framesDrawn();
        change.apply();
        world().Frames(1);
        // Proves that a frame was drawn. Otherwise the shadow flag below would be left from an
        // earlier frame and could match by chance.
        EXPECT_EQ(renderer().framesDrawn(), drawn + 1) << change.what;
        EXPECT_EQ(Stats().shadowRedrawn, change.redraws) << change.what;
    }
}

// Uses the first frame, drawn before anything has kept still, as the reference for both the
// picture and the number of draw calls.
TEST_F(RenderCostTest, StillMeshesMergeWithoutChangingThePicture) {
    // A shelf of cubes, and a figure of spheres that turns as a whole.
    for (int i = 0; i < 12; ++i) {
        MeshRenderer& cube = Shape("Cube", MeshPrimitive::Cube, {-1.8f + 0.3f * i, -1.0f, 0.5f});
        cube.sceneObject().transform().localScale = glm::vec3(0.25f);
        // Red rises from 0.2 to 0.75 along the shelf, so a merge that lost the separate colours
        // would change the picture.
        cube.color = {0.2f + 0.05f * i, 0.5f, 0.8f, 1.0f};
    }
    SceneObject& figure = *world().scene().CreateRoot("Figure");
    figure.transform().localPosition = {0, 0.8f, 0};
    for (int i = 0; i < 5; ++i) {
        SceneObject& part = *figure.CreateChild("Part");
        part.transform().localPosition = {-0.6f + 0.3f * i, 0, 0};
        part.transform().localScale = glm::vec3(0.3f);
        part.AddComponent<MeshRenderer>()->primitive = MeshPrimitive::Sphere;
    }
    auto* label = world().Widget("Title", {140, 100, 800, 160}).AddComponent<TextLabel>();
    label->text = "1";
    world().Frames(1);
    glm::ivec2 size;
    std::vector<std::uint8_t> alone = renderer().ReadPixels(size);
    // Copied now, because the later frames replace the statistics.
    int aloneCalls = Stats().drawCalls;
    for (int frame = 2; frame <= 5; ++frame) {
        label->text = std::to_string(frame);  // a new frame, the scene the same
        world().Frames(1);
    }
    // With 20 calls at first, at most 5 may remain.
    EXPECT_LE(Stats().drawCalls * 4, aloneCalls) << "merged once they keep still";
    std::vector<std::uint8_t> merged = renderer().ReadPixels(size);
    ASSERT_EQ(merged.size(), alone.size());
    int differ = 0;
    // The bytes widen to int before the subtraction, so a negative difference is kept for abs.
    // Each byte that is off by more than 8 adds one.
    for (std::size_t i = 0; i < merged.size(); ++i) differ += std::abs(merged[i] - alone[i]) > 8;
    // A 540 x 960 frame has 2,073,600 bytes at four per pixel, so fewer than 2073 may differ.
    EXPECT_LT(differ, static_cast<int>(merged.size() / 1000)) << "the same picture, merged or not";

    // The figure turns: its parts move together, merged in its own space.
    for (int frame = 0; frame < 6; ++frame) {
        // Turns only the parent, from 0 to 25 degrees in steps of 5; the parts keep their local
        // places.
        figure.transform().SetLocalEulerAngles({0, 5.0f * frame, 0});
        world().Frames(1);
    }
    EXPECT_EQ(Stats().batchesBuilt, 0) << "nothing built again while the figure turns";
    EXPECT_LE(Stats().drawCalls, 6);
}

// Draws the same view twice, with panels that can hide the scene and with panels that cannot, and
// compares the frames byte by byte.
TEST_F(RenderCostTest, OpaquePanelsHideTheSceneWithoutChangingThePicture) {
    for (int i = 0; i < 6; ++i) {
        MeshRenderer& ball = Shape("Ball", MeshPrimitive::Sphere, {-1.5f + 0.6f * i, -0.8f + 0.4f * i, 0});
        ball.color = {0.9f, 0.3f + 0.1f * i, 0.2f, 1.0f};
        ball.shininess = i % 2 ? 0.9f : 0.15f;
    }
    // The wall stands behind the balls, so a part of the scene left out by mistake shows against
    // it.
    Shape("Wall", MeshPrimitive::Cube, {0, 0, 2}).sceneObject().transform().localScale = {8, 8, 0.2f};
    // One panel in the middle, one hanging off the frame's right edge, and
    // one that a smaller mask cuts down.
    SceneObject& window = world().Widget("Window", {100, 1450, 300, 200});
    window.AddComponent<Image>()->cornerRadius = 40;
    window.AddComponent<Mask>()->showMaskGraphic = false;
    std::vector<Image*> panels;
    // The second panel ends at x = 1260, 180 past the canvas. The third covers the whole mask
    // window and must count as hiding only what the window shows.
    for (Rect rect : {Rect{120, 500, 840, 700}, Rect{760, 80, 500, 300}, Rect{0, 1300, 600, 500}}) {
        // The y of 1300 picks out the third panel as the window's child. Widget still takes canvas
        // coordinates for it.
        auto* panel = world().Widget("Panel", rect, rect.y == 1300 ? &window : nullptr).AddComponent<Image>();
        panel->cornerRadius = 60;
        panel->color = {0.99f, 0.95f, 0.9f, 1.0f};
        panels.push_back(panel);
    }
    world().Frames(1);
    glm::ivec2 size;
    std::vector<std::uint8_t> opaque = renderer().ReadPixels(size);
    // A hair short of opaque: drawn as any blended shape over the whole scene.
    for (Image* panel : panels) panel->color.a = 0.996f;
    world().Frames(1);
    std::vector<std::uint8_t> blended = renderer().ReadPixels(size);
    ASSERT_EQ(opaque.size(), blended.size());
    int differ = 0;
    // At alpha 0.996 the scene behind adds at most 0.4 percent, about 1 level in 255, so a
    // tolerance of 3 covers the blend and rounding.
    for (std::size_t i = 0; i < opaque.size(); ++i) differ += std::abs(opaque[i] - blended[i]) > 3;
    EXPECT_EQ(differ, 0) << "the scene is left out only where the panels hide it";
}

TEST_F(RenderCostTest, SmallSpritesDrawFromTheirMipmaps) {
    // Drawn at a twentieth of its size, a sprite samples its smallest levels.
    auto* icon = world().Widget("Heart", {500, 900, 24, 24}).AddComponent<Image>();
    icon->sprite = "icons/heart";
    icon->color = {0.9f, 0.1f, 0.3f, 1.0f};
    world().Frames(1);
    auto pink = [](Pixel p) { return p.r > p.g + 60; };
    // The icon covers 12 x 12 frame pixels, 144 in all, and more than ten must keep the tint.
    EXPECT_GT(Count({500, 900, 24, 24}, pink), 10);
}

// Works without a window or an engine. The library is new, so its count of open faces reflects
// this test's own requests, and their order matters.
TEST(RenderFontTest, OneFacePerFontAndCjkFacesOnlyForTheGlyphsThatNeedThem) {
    const char* assets = std::getenv("TENDRELL_ASSETS");
    // A variable that is set but empty counts as unset and falls back to the built-in asset path.
    FontLibrary fonts(std::filesystem::path(assets && *assets ? assets : TENDRELL_SOURCE_ASSETS) / "fonts.json");
    if (!fonts.Font(FontFamily::Latin, false, 24)) GTEST_SKIP() << "the game's fonts are not installed";
    TextLayout layout(fonts);
    auto render = [&](const std::string& text, int size, bool bold = false, int languageIndex = 0) {
        TextLayout::Style style;
        style.pixelSize = size;
        style.bold = bold;
        style.languageIndex = languageIndex;
        return layout.Render(text, style);
    };
    TextLayout::Image small = render("Day 1", 24);
    TextLayout::Image large = render("Day 1", 48);
    EXPECT_GT(large.width, small.width * 3 / 2) << "the face takes each use's size";
    // Asking for 24 again after 48 shows that the larger size does not stick to the shared face.
    EXPECT_EQ(render("Day 1", 24).width, small.width);
    EXPECT_EQ(fonts.openFaces(), 1) << "English text in any size: the Latin face alone";
    render("Week 2", 30, true);
    // Bold is a face of its own, so the count goes up by one even for Latin text.
    EXPECT_EQ(fonts.openFaces(), 2);
    render("Anna says 日本", 30);
    EXPECT_EQ(fonts.openFaces(), 3) << "a CJK face once a character needs it";
    render("日本語", 30, false, 1);
    EXPECT_EQ(fonts.openFaces(), 3) << "Japanese text reuses the Japanese face";
}

}  // namespace

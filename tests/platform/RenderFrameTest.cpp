/*
 * Draws small scenes and checks what reaches the frame: widgets, fills, animations, text, meshes,
 * particles and the saved screenshot. Each test sets up its objects, steps a known number of
 * frames and samples pixels by canvas coordinates. Colours are compared with a tolerance or by
 * which channel leads, since blending and shading shift the exact values. The animation tests
 * count steps as time, so their frame counts and the order of the steps carry meaning.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>

#include "RenderFixture.h"
#include "support/ScratchDir.h"
#include "platform/widgets/Animator.h"
#include "platform/scene3d/Camera.h"
#include "platform/widgets/Image.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/widgets/Palette.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/widgets/TextLabel.h"

namespace {

const glm::vec4 kMint{0.2f, 0.8f, 0.6f, 1.0f};
const glm::vec4 kInk{0.1f, 0.05f, 0.15f, 1.0f};

// The limit of 300 splits the test colours: ink adds up to about 77, mint to 408.
bool Dark(RenderFrameTest::Pixel p) { return p.r + p.g + p.b < 300; }

TEST_F(RenderFrameTest, DrawsAnImageAndALabelOverTheBackground) {
    auto& card = world().Widget("Card", {140, 600, 800, 400});
    auto* image = card.AddComponent<Image>();
    image->color = kMint;
    image->cornerRadius = 40;
    auto& title = world().Widget("Title", {140, 1100, 800, 160});
    auto* label = title.AddComponent<TextLabel>();
    label->text = "Hello, Tendrell";
    label->color = kInk;
    label->fontSize = 72;
    world().Frames(1);

    Pixel mint = FromColor(kMint);
    // The card's centre is 140 + 400 across and 600 + 200 down.
    EXPECT_TRUE(Near(At(540, 800), mint)) << "the card's centre";
    EXPECT_TRUE(Near(At(60, 60), FromColor(Palette::cream))) << "the background";
    // Rounded corners: the card's very corner shows the background.
    EXPECT_FALSE(Near(At(142, 602), mint));
    int ink = Count({140, 1100, 800, 160}, Dark);
    EXPECT_GT(ink, 400) << "the label's glyphs";
    // The strip starts 40 units under the label's rectangle and has the same size, so text that
    // ran down would be caught.
    EXPECT_EQ(Count({140, 1300, 800, 160}, Dark), 0) << "nothing below the label";
}

TEST_F(RenderFrameTest, HorizontalFillDrawsThatShareOfTheWidth) {
    auto& bar = world().Widget("Bar", {140, 900, 800, 100});
    auto* image = bar.AddComponent<Image>();
    image->color = kMint;
    image->fill = ImageFill::Horizontal;
    Pixel mint = FromColor(kMint);
    for (float amount : {0.25f, 0.5f, 1.0f}) {
        image->fillAmount = amount;
        world().Frames(1);
        int drawn = Count({0, 950, 1080, 2}, [&](Pixel p) { return Near(p, mint); });  // one row of the frame
        // At a fill of 0.25 this is 800 * 0.25 * 0.5 = 100 frame pixels. The 3 pixels allowed
        // below leave room for a blended edge.
        float expected = 800.0f * amount * kScale;
        EXPECT_NEAR(drawn, expected, 3.0f) << "fill " << amount;
        EXPECT_TRUE(Near(At(142, 950), mint)) << "the fill starts at the left, fill " << amount;
    }
}

// Follows a panel through hidden, fading in, shown and hidden again, on one animator.
TEST_F(RenderFrameTest, PanelFollowsItsShowFlag) {
    auto& panel = world().Widget("Panel", {240, 700, 600, 500});
    panel.AddComponent<Image>()->color = kMint;
    auto* animator = panel.AddComponent<Animator>();
    animator->SetBool("IsShow", false);
    Pixel mint = FromColor(kMint);

    world().Frames(2);
    EXPECT_TRUE(Near(At(540, 950), FromColor(Palette::cream))) << "hidden while IsShow is false";

    animator->SetBool("IsShow", true);
    world().Frames(3);
    // Three frames are 0.05 s, too early for the full colour.
    EXPECT_FALSE(Near(At(540, 950), mint)) << "still fading in";
    // Adds to the three frames above, making 18.
    world().Frames(15);  // 0.3 s in all
    EXPECT_TRUE(Near(At(540, 950), mint)) << "shown 0.3 s after IsShow";

    animator->SetBool("IsShow", false);
    // The same 18 frames, now for fading out.
    world().Frames(18);
    EXPECT_TRUE(Near(At(540, 950), FromColor(Palette::cream))) << "gone 0.3 s after IsShow turned false";
}

TEST_F(RenderFrameTest, StatTriggersFlashOnceAndAreConsumed) {
    auto& bar = world().Widget("Bar", {140, 900, 800, 100});
    bar.AddComponent<Image>()->color = Palette::white;
    auto* animator = bar.AddComponent<Animator>();
    animator->SetTrigger("IsMinus");
    // Twelve frames are 0.2 s.
    world().Frames(12);  // the middle of the flash
    Pixel flashed = At(540, 950);
    // White has equal channels, so a lead of 40 for red can come only from the flash.
    EXPECT_GT(flashed.r, flashed.g + 40) << "flashes the loss colour";
    // The trigger is spent while the flash still runs, so it cannot start a second one.
    EXPECT_FALSE(animator->IsTriggerSet("IsMinus"));
    world().Frames(30);
    EXPECT_TRUE(Near(At(540, 950), FromColor(Palette::white))) << "back to its colour";
}

// A gain on the rose mood bar must read green, not grey, and a loss red.
TEST_F(RenderFrameTest, AGainFlashReadsGreenAndALossRedOverTheRoseBar) {
    auto& bar = world().Widget("Bar", {140, 900, 800, 100});
    bar.AddComponent<Image>()->color = Palette::rose;
    auto* animator = bar.AddComponent<Animator>();
    animator->SetTrigger("IsPlus");
    world().Frames(12);
    Pixel gain = At(540, 950);
    EXPECT_GT(gain.g, gain.r + 40) << "green over the rose";
    EXPECT_GT(gain.g, gain.b + 30) << "green, not grey";
    // Lets the gain flash end first, so the loss is measured over the plain rose and not over a
    // mix of two flashes.
    world().Frames(30);
    animator->SetTrigger("IsMinus");
    world().Frames(12);
    Pixel loss = At(540, 950);
    EXPECT_GT(loss.r, loss.g + 100) << "red";
    EXPECT_GT(loss.r, loss.b + 110) << "red, not the rose's pink";
}

TEST_F(RenderFrameTest, StillFramesAreNotRedrawn) {
    auto& title = world().Widget("Title", {140, 900, 800, 160});
    auto* label = title.AddComponent<TextLabel>();
    label->text = "Day 1";
    // Gives the new label time to be drawn before the counter is read as the starting point.
    world().Frames(2);
    std::int64_t drawn = renderer().framesDrawn();
    world().Frames(5);
    EXPECT_EQ(renderer().framesDrawn(), drawn) << "nothing changed";
    // The renderer must also report that it has nothing waiting, beyond having skipped the five
    // steps.
    EXPECT_FALSE(renderer().wantsFrames());
    label->text = "Day 2";
    world().Frames(1);
    // Exactly one more: the change is noticed in its own step and costs a single frame.
    EXPECT_EQ(renderer().framesDrawn(), drawn + 1) << "a changed label draws a frame";
}

TEST_F(RenderFrameTest, CjkAndCyrillicLabelsDrawRealGlyphs) {
    // Each text beside the same number of characters no font has.
    const std::array<const char*, 4> texts = {"日本語", "한국어", "简体中文", "Привет"};
    // U+FFFF is a Unicode noncharacter. The strings have 3, 3, 4 and 6 of them, to match the texts
    // above, so a difference in ink cannot come from length.
    const std::array<const char*, 4> missing = {"\uFFFF\uFFFF\uFFFF", "\uFFFF\uFFFF\uFFFF", "\uFFFF\uFFFF\uFFFF\uFFFF",
                                                "\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF\uFFFF"};
    auto& real = world().Widget("Real", {40, 400, 1000, 200});
    auto* realLabel = real.AddComponent<TextLabel>();
    auto& boxes = world().Widget("Boxes", {40, 1000, 1000, 200});
    auto* boxLabel = boxes.AddComponent<TextLabel>();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        realLabel->text = texts[i];
        boxLabel->text = missing[i];
        realLabel->color = boxLabel->color = kInk;
        world().Frames(1);
        int glyphInk = Count({40, 400, 1000, 200}, Dark);
        int boxInk = Count({40, 1000, 1000, 200}, Dark);
        EXPECT_GT(glyphInk, 150) << texts[i];
        // With 1000 dark pixels in the text, the two counts must lie more than 100 apart. Boxes
        // drawn in place of glyphs would bring them close together.
        EXPECT_GT(std::abs(glyphInk - boxInk), glyphInk / 10) << texts[i] << " draws like missing-glyph boxes";
    }
}

TEST_F(RenderFrameTest, MainCameraSeesTheSceneFromItsOwnSide) {
    auto& eye = *world().scene().CreateRoot("Camera");
    eye.AddComponent<Camera>();
    eye.transform().localPosition = {0, 0, -5};
    auto& sun = *world().scene().CreateRoot("Sun");
    sun.AddComponent<Light>();
    sun.transform().SetLocalEulerAngles({50, 30, 0});
    auto& cube = *world().scene().CreateRoot("Cube");
    auto* mesh = cube.AddComponent<MeshRenderer>();
    mesh->color = {0.9f, 0.1f, 0.1f, 1.0f};
    // Off to one side on purpose: a mirrored view would put the cube in the left half, which a
    // centred one could not reveal.
    cube.transform().localPosition = {0.8f, 0, 0};  // to the camera's right
    world().Frames(1);
    // Asks for a clear lead of red instead of an exact colour, because the light shades the cube's
    // faces differently.
    auto red = [](Pixel p) { return p.r > 120 && p.r > p.g + 60 && p.r > p.b + 60; };
    int right = Count({540, 0, 540, 1920}, red), left = Count({0, 0, 540, 1920}, red);
    EXPECT_GT(right, 2000);
    EXPECT_EQ(left, 0);
    // Checks the camera's own projection against the drawn frame: the point it gives for the
    // cube's centre must land on red.
    glm::vec3 projected = eye.GetComponent<Camera>()->WorldToCanvasPoint(cube.transform().Position());
    EXPECT_GT(projected.x, 540.0f);
    EXPECT_TRUE(red(At(projected.x, projected.y)));
}

TEST_F(RenderFrameTest, ParticlesDrawAsSoftSpotsOnTheCanvas) {
    auto& spot = world().Widget("Confetti", {500, 500, 80, 80});
    auto* confetti = spot.AddComponent<ParticleSystem>();
    // One particle with no speed or gravity stays in the middle, and a life of 100 s makes the age
    // after one step negligible. Equal start and end values rule out any change over time.
    confetti->burstCount = 1;
    confetti->startSpeed = 0.0f;
    confetti->gravity = glm::vec3(0.0f);
    confetti->lifetime = 100.0f;
    confetti->startSize = confetti->endSize = 120.0f;
    confetti->startColor = confetti->endColor = {0.9f, 0.1f, 0.3f, 1.0f};
    confetti->Play();
    world().Frames(1);
    auto pink = [](Pixel p) { return p.r > 200 && p.g < 120; };
    EXPECT_TRUE(pink(At(540, 540))) << "the spot's core, at the centre of its rectangle";
    // The spot reaches 60 units from its centre, so 58 is just inside its rim.
    EXPECT_FALSE(pink(At(540 + 58, 540))) << "its soft edge fades out";
    EXPECT_GT(Count({480, 480, 120, 120}, pink), 150);
}

TEST_F(RenderFrameTest, ScreenshotIsAPngOfTheCanvas) {
    world().Widget("Card", {140, 600, 800, 400}).AddComponent<Image>()->color = kMint;
    ScratchDir folder;
    std::filesystem::path file = folder.path() / "shots" / "shot.png";
    // No frame has been stepped yet, so the call must produce a picture by itself. The "shots"
    // folder is not made here either.
    ASSERT_TRUE(renderer().SaveScreenshot(file));
    std::ifstream png(file, std::ios::binary);
    // Enough for the PNG signature, the first chunk's length and type, and the width and height
    // that follow at bytes 16 and 20.
    std::array<unsigned char, 24> head{};
    png.read(reinterpret_cast<char*>(head.data()), head.size());
    // The stream fails if the file is missing or has fewer than 24 bytes, so the checks below
    // never look at unread zeros.
    ASSERT_TRUE(png);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(head.data()) + 1, 3), "PNG");
    // PNG stores numbers with the highest byte first: 540 is 0, 0, 2, 28, as 2 * 256 + 28.
    auto word = [&](int at) { return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3]; };
    EXPECT_EQ(word(16), 540);
    EXPECT_EQ(word(20), 960);
    std::filesystem::remove_all(file.parent_path());
}

}  // namespace

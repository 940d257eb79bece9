/*
 * Drives small UI parts the way a player or the game would and checks the state they leave behind.
 * Scenes come from a HudFixture when the HUD's canvas matters and from a bare TestEngine
 * otherwise, with objects built in code or from a template. Input goes through UiInput or
 * TouchInput, and waits run on the engine's clock, so the waiting cases can stop time by setting
 * its speed to zero. The sizing and mask cases work from a tiny made-up picture whose proportions
 * give round numbers.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/base/Utility.h"
#include "platform/desktop/SdlTextureReader.h"
#include "platform/scene3d/Camera.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/RawImage.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Texture2D.h"
#include "platform/widgets/TouchInput.h"
#include "platform/widgets/UiInput.h"
#include "ui/BabyNamePanel.h"
#include "ui/CanvasExtension.h"
#include "ui/DelayShow.h"
#include "ui/HudFixture.h"
#include "ui/IdealButton.h"
#include "ui/ImageToParentSize.h"
#include "ui/InverseMask.h"
#include "ui/PlayAnim.h"
#include "ui/RawImageToParentSize.h"
#include "ui/UiFactory.h"
#include "ui/UiInstall.h"

namespace {

// A panel part that DelayShow brings in, built from a template as the layout would.
class DelayedPart : public ::testing::Test {
protected:
    // Types are registered first because the template names DelayShow as a string, which has to
    // resolve when the panel is instantiated. The "go" value names the child that is shown and
    // hidden. If the instantiation fails, the fatal assertion ends the set-up and the test body
    // does not run on null pointers.
    void SetUp() override {
        RegisterUiTypes(ui.test.engine->registry());
        ui.test.engine->templates().Add("Test/Delayed",
                                        {{"name", "Test/Delayed"},
                                         {"root",
                                          {{"name", "Panel"},
                                           {"components", {{{"type", "DelayShow"}, {"go", "Part"}, {"delay", 2.0}}}},
                                           {"children", {{{"name", "Part"}}}}}}});
        SceneObject* panel = ui.test.engine->templates().Instantiate("Test/Delayed");
        ASSERT_NE(panel, nullptr);
        delay = panel->GetComponent<DelayShow>();
        part = panel->Find("Part");
    }
    HudFixture ui;
    DelayShow* delay = nullptr;
    SceneObject* part = nullptr;
};

TEST_F(DelayedPart, HidesAtOnceAndShowsAfterTheDelayOfGameTime) {
    delay->StartDelay();
    EXPECT_FALSE(part->activeSelf());
    ui.Seconds(1.0);
    ui.test.engine->clock().clockSpeed = 0.0f;  // a video plays: the wait stands still
    ui.Seconds(5.0);
    EXPECT_FALSE(part->activeSelf());
    ui.test.engine->clock().clockSpeed = 1.0f;
    ui.Seconds(0.9);
    EXPECT_FALSE(delay->isOpen);
    ui.Seconds(0.2);
    EXPECT_TRUE(part->activeSelf());
    EXPECT_TRUE(delay->isOpen);
}

// The refusal is used up by one call: StartDelay hides the part, starts no wait and sets
// shouldOpen back to true. The 3.0 seconds exceed the delay of 2.0, so a wait started by mistake
// would be noticed.
TEST_F(DelayedPart, ACallThatMayNotOpenOnlyHidesAndTheNextOneShowsAgain) {
    delay->shouldOpen = false;
    delay->StartDelay();
    ui.Seconds(3.0);
    EXPECT_FALSE(part->activeSelf());
    EXPECT_TRUE(delay->shouldOpen);
    delay->StartDelay();
    ui.Seconds(2.1);
    EXPECT_TRUE(part->activeSelf());
}

// Three seconds have passed since the first call at the hidden check, but only 1.5 since the
// second. Another 0.6 brings the second wait to 2.1, past the delay. If the first wait kept
// running, the part would appear 0.5 seconds after the second call.
TEST_F(DelayedPart, ACallDuringTheWaitStartsTheWaitAgain) {
    delay->StartDelay();
    ui.Seconds(1.5);
    delay->StartDelay();
    ui.Seconds(1.5);
    EXPECT_FALSE(part->activeSelf());
    ui.Seconds(0.6);
    EXPECT_TRUE(part->activeSelf());
}

// A button on the HUD's canvas driven by presses and keys as a player makes
// them; its own button is disabled, which stops none of its events.
TEST(IdealButtonEvents, EachSwitchLetsOnlyItsOwnEventThrough) {
    HudFixture ui;
    SceneObject& object = UiFactory::Node(ui.hud->sceneObject(), "IdealButton", {100, 100, 200, 200});
    object.AddComponent<Image>();
    object.AddComponent<Button>()->interactable = false;
    auto& button = *object.AddComponent<IdealButton>();
    SceneObject& elsewhere = UiFactory::Node(ui.hud->sceneObject(), "Elsewhere", {600, 100, 200, 200});
    elsewhere.AddComponent<Image>();
    UiInput input(*ui.test.engine, nullptr);

    // Pairs a switch with the event it guards through pointers to members, so one loop can cover
    // all the pairs. A new event needs a row here and a step in playEveryEvent that raises it
    // once.
    struct Case {
        const char* name;
        bool IdealButton::*on;
        Event<> IdealButton::*list;
    } cases[] = {
        {"click", &IdealButton::isPointerClick, &IdealButton::OnPointerClickEvent},
        {"submit", &IdealButton::isSubmit, &IdealButton::OnSubmitEvent},
        {"down", &IdealButton::isPointerDown, &IdealButton::OnPointerDownEvent},
        {"up", &IdealButton::isPointerUp, &IdealButton::OnPointerUpEvent},
        {"enter", &IdealButton::isPointerEnter, &IdealButton::OnPointerEnterEvent},
        {"exit", &IdealButton::isPointerExit, &IdealButton::OnPointerExitEvent},
        {"select", &IdealButton::isSelect, &IdealButton::OnSelectEvent},
        {"deselect", &IdealButton::isDeselect, &IdealButton::OnDeselectEvent},
    };
    int raised[std::size(cases)] = {};
    // The index is captured by value so that a listener keeps its own slot in raised; by reference
    // it would refer to a loop variable that is gone when the event fires.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        (button.*cases[i].list).AddListener([&raised, i] { ++raised[i]; });
    // A tap on it, Enter while it is selected, then a tap elsewhere.
    auto playEveryEvent = [&] {
        // The point is the middle of the button, which spans 100 to 300 on both axes. The second
        // tap lands in the middle of the other object and is what brings exit and deselect. It
        // also leaves the button unselected with the pointer away from it, so the next round can
        // raise enter and select again.
        input.PointerDown(0, {200, 200});
        input.PointerUp(0, {200, 200});
        input.Confirm();
        input.PointerDown(0, {700, 200});
        input.PointerUp(0, {700, 200});
    };
    for (const Case& on : cases) {
        // Both loops walk the same array by reference, so comparing addresses picks out one row.
        // Copies in either loop would never match and would leave all the switches off.
        for (const Case& c : cases) button.*c.on = &c == &on;
        std::fill(std::begin(raised), std::end(raised), 0);
        playEveryEvent();
        for (std::size_t i = 0; i < std::size(cases); ++i)
            EXPECT_EQ(raised[i], &cases[i] == &on ? 1 : 0) << "switch " << on.name << ", event " << cases[i].name;
    }
    // With all the switches off the same input has to raise nothing, which shows that no event
    // slips past its switch.
    for (const Case& c : cases) button.*c.on = false;
    std::fill(std::begin(raised), std::end(raised), 0);
    playEveryEvent();
    for (int count : raised) EXPECT_EQ(count, 0);
}

// The trigger belongs to the completed tap: a press alone leaves it unset and the release sets it.
// Confirm returning false shows that the toy did not take the key, even though it was just tapped.
TEST(PlayAnimTap, ATapFiresTheTriggerAndLeavesEnterToTheScreensButton) {
    HudFixture ui;
    SceneObject& object = UiFactory::Node(ui.hud->sceneObject(), "Toy", {100, 100, 200, 200});
    object.AddComponent<Image>();
    auto& animator = *object.AddComponent<Animator>();
    object.AddComponent<PlayAnim>()->parameterName = "IsTap";
    ui.test.Frames(1);
    UiInput input(*ui.test.engine, nullptr);
    input.PointerDown(0, {200, 200});
    EXPECT_FALSE(animator.IsTriggerSet("IsTap"));
    input.PointerUp(0, {200, 200});
    EXPECT_TRUE(animator.IsTriggerSet("IsTap"));
    EXPECT_FALSE(input.Confirm());  // nothing on screen to confirm; the toy does not swallow the key
}

// Sizes of an image fitted to a 100 x 100 parent, for a texture of 64 x 32.
class Fitting : public ::testing::Test {
protected:
    // Fills the folder and hands it back, so it can be called inside the initializer of the engine
    // that reads it. The length 24 is given outright because the header contains zero bytes, at
    // which a plain C string would end: 8 for the signature, 4 for the length, 4 for the name and
    // 4 for each dimension.
    static ScratchDir& Content(ScratchDir& dir) {
        // Only the header is read: signature, IHDR length and name, width 64, height 32.
        dir.Write("sprites/wide.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x40\0\0\0\x20", 24));
        return dir;
    }
    // Builds canvas, parent and picture for any widget type that has a sprite field. The picture
    // starts at 30 x 30, a size no fit below yields, so an unchanged result stands out. The scene
    // holds the objects; the caller gets a reference.
    template <class W>
    W& Picture(float degrees = 0.0f) {
        SceneObject* canvas = test.scene->CreateRoot("Canvas");
        canvas->AddComponent<UiRect>()->Stretch();
        SceneObject& parent = UiFactory::Node(*canvas, "Parent", {100, 100, 100, 100});
        SceneObject& object = UiFactory::Node(parent, "Picture", {10, 10, 30, 30});
        object.transform().SetLocalEulerAngles({0, 0, degrees});
        W& image = *object.AddComponent<W>();
        image.sprite = "wide";
        return image;
    }
    // Measures the laid-out rectangle, so a helper that returned the right size without applying
    // it would still be caught.
    static glm::vec2 Size(const Image& image) {
        Rect rect = image.sceneObject().GetComponent<UiRect>()->CanvasRect();
        return {rect.width, rect.height};
    }
    // Must stay declared before the engine: members are initialized in declaration order, and the
    // engine's initializer uses this folder.
    ScratchDir content;
    TestEngine test{"en", Content(content).path()};
};

// The texture is 2:1. Fitting inside 100 x 100 is limited by the width, giving 100 x 50; filling
// the height gives 200 x 100, wider than the parent. A padding of 0.2 leaves 80 of the width,
// hence 80 x 40. The component gives the same size as the height fit, with no frame run in
// between.
TEST_F(Fitting, FitsInsideOrCoversTheParentKeepingTheShape) {
    Image& image = Picture<Image>();
    EXPECT_EQ(CanvasExtension::SizeToParent(image), glm::vec2(100, 50));
    EXPECT_EQ(Size(image), glm::vec2(100, 50));
    EXPECT_EQ(CanvasExtension::SizeToParentHeight(image), glm::vec2(200, 100));
    EXPECT_EQ(CanvasExtension::SizeToParentWidth(image, 0.2f), glm::vec2(80, 40));
    image.sceneObject().AddComponent<ImageToParentSize>();
    EXPECT_EQ(Size(image), glm::vec2(200, 100));
    Rect rect = image.sceneObject().GetComponent<UiRect>()->CanvasRect();
    // The parent starts at 100, the picture 10 further in, and half of its 30 is 15, so the centre
    // is 125 on both axes before and after the resize.
    EXPECT_EQ(rect.Centre(), glm::vec2(125, 125));  // it grows about its own centre
}

// Turned by 90 degrees, the picture's width runs along the parent's height of 100, so the result
// is 100 x 50. Ignoring the turn would give 200 x 100, which fits the unturned parent exactly.
TEST_F(Fitting, AnImageOnItsSideFitsTheOtherSideOfTheParent) {
    Image& image = Picture<Image>(90.0f);
    SceneObject& parent = *image.sceneObject().parent();
    parent.GetComponent<UiRect>()->offsetMax = {300, 200};  // 200 wide, 100 high
    EXPECT_EQ(CanvasExtension::SizeToParent(image), glm::vec2(100, 50));
}

TEST_F(Fitting, ARawImageFitsTheParentHeightAndWithoutAParentNothingChanges) {
    RawImage& raw = Picture<RawImage>();
    raw.sceneObject().AddComponent<RawImageToParentSize>();
    EXPECT_EQ(Size(raw), glm::vec2(200, 100));
    // A root object has no parent to fit, so the size it was given, 30 x 20, is returned
    // untouched.
    SceneObject* alone = test.scene->CreateRoot("Alone");
    alone->AddComponent<UiRect>()->SetCenterSize({50, 50}, {30, 20});
    Image& lone = *alone->AddComponent<Image>();
    lone.sprite = "wide";
    EXPECT_EQ(CanvasExtension::SizeToParent(lone), glm::vec2(30, 20));
    // Without a texture there is no shape to keep: the size from the earlier fit stays and the
    // missing name is logged.
    raw.sprite = "missing";
    EXPECT_EQ(CanvasExtension::SizeToParent(raw), glm::vec2(200, 100));
    EXPECT_TRUE(test.Logged("no texture \"missing\""));
}

// The source sits centred in a field of 128 x 64, so its pixel (x, y) lands at (x + 32, y + 16)
// and it covers columns 32 to 95 and rows 16 to 47. Alpha alone decides the result: columns below
// 20 are opaque and become holes, whatever their colour.
TEST(InverseMaskField, TwiceTheSizeWhiteAroundTheInvertedShape) {
    Texture2D source(64, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) source.SetPixel(x, y, {0.3f, 0.6f, 0.9f, x < 20 ? 1.0f : 0.0f});
    std::shared_ptr<Texture2D> field = InverseMask::Invert(source);
    ASSERT_EQ(field->width(), 128);
    ASSERT_EQ(field->height(), 64);
    EXPECT_TRUE(field->mipmaps());
    // Besides two far corners, the points touch the source's border: column 31 is the last before
    // it, column 96 the first after it, and row 15 the last before its rows begin.
    for (glm::ivec2 band :
         {glm::ivec2(0, 0), glm::ivec2(31, 40), glm::ivec2(127, 63), glm::ivec2(100, 15), glm::ivec2(96, 30)})
        EXPECT_EQ(field->GetPixel(band.x, band.y), glm::vec4(1.0f)) << band.x << "," << band.y;
    EXPECT_EQ(field->GetPixel(32 + 5, 16 + 3), glm::vec4(0.0f)) << "a drawn pixel is a hole";
    EXPECT_EQ(field->GetPixel(32 + 40, 16 + 3), glm::vec4(1.0f)) << "a clear pixel stays";
    // The last opaque column in the last row, so a hole that stops one pixel short is noticed.
    EXPECT_EQ(field->GetPixel(32 + 19, 16 + 31), glm::vec4(0.0f));
}

TEST(InverseMaskField, ASpriteBecomesTheObjectsHiddenMask) {
    TestEngine test;
    test.engine->Provide<TextureReader>(std::make_unique<SdlTextureReader>(TestEngine::AssetsDirectory() / "sprites"));
    SceneObject* picture = test.scene->CreateRoot("Picture");
    auto* target = picture->AddComponent<Image>();
    target->sprite = "icons/heart";
    SceneObject* spotlight = test.scene->CreateRoot("Spotlight");
    // The object stays inactive until targetImage is set, so the component has its picture by the
    // time activation sets it to work.
    spotlight->SetActive(false);
    spotlight->AddComponent<InverseMask>()->targetImage = target;
    spotlight->SetActive(true);
    auto* image = spotlight->GetComponent<Image>();
    ASSERT_NE(image, nullptr);
    ASSERT_NE(image->texture, nullptr);
    // The field is twice as wide as its source, so 256 stands for a picture 128 wide.
    EXPECT_EQ(image->texture->width(), 256);
    EXPECT_FALSE(spotlight->GetComponent<Mask>()->showMaskGraphic);
    // The same target now names a picture that cannot be found. The second object then logs the
    // failure and gets no Image at all, rather than an empty one.
    target->sprite = "icons/none";
    SceneObject* broken = test.scene->CreateRoot("Broken");
    broken->SetActive(false);
    broken->AddComponent<InverseMask>()->targetImage = target;
    broken->SetActive(true);
    EXPECT_EQ(broken->GetComponent<Image>(), nullptr);
    EXPECT_TRUE(test.Logged("no picture to cut out"));
}

// The name field moves its text area when the player taps it and leaves it.
TEST(BabyNameCaret, TheInputsOwnEventsMoveTheTextArea) {
    // The pivot's height is 0.3 at rest and 0.5 while the field is focused or holds a name.
    // Confirming an empty field lowers it again, confirming "Mia" leaves it up, and reopening the
    // panel resets it.
    HudFixture ui;
    BabyNamePanel& panel = ui.Widget<BabyNamePanel>("BabyNamePanel");
    UiInput input(*ui.test.engine, nullptr);
    ui.hud->ShowBabyNamePanel();
    ASSERT_EQ(panel.textAreaPivot(), glm::vec2(0.5f, 0.3f));
    // The tap point is taken from the laid-out field once the panel is shown, so it follows the
    // layout instead of repeating its numbers.
    glm::vec2 field = panel.inputFieldText->sceneObject().GetComponent<UiRect>()->CanvasRect().Centre();
    auto tapField = [&] {
        input.PointerDown(0, field);
        input.PointerUp(0, field);
    };
    tapField();
    ASSERT_EQ(input.focused(), panel.inputFieldText);
    EXPECT_EQ(panel.textAreaPivot(), glm::vec2(0.5f, 0.5f));
    input.Confirm();  // left empty
    EXPECT_EQ(panel.textAreaPivot(), glm::vec2(0.5f, 0.3f));
    tapField();
    input.Type("Mia");
    input.Confirm();
    EXPECT_EQ(panel.textAreaPivot(), glm::vec2(0.5f, 0.5f));
    ui.hud->ShowBabyNamePanel();  // opened again: cleared and down
    EXPECT_EQ(panel.textAreaPivot(), glm::vec2(0.5f, 0.3f));
}

TEST(MousePointInWorld, StartsOnTheNearPlaneUnderThePointerAtDepthZero) {
    TestEngine test;
    // The engine takes ownership; the raw pointer is kept only to move the pointer about, and is
    // valid as long as the engine keeps the object.
    auto* touch = new TouchInput;
    test.engine->Provide(std::unique_ptr<TouchInput>(touch));
    EXPECT_EQ(Utility::MousePointInWorld(), glm::vec3(0.0f));
    EXPECT_TRUE(test.Logged("no main camera"));
    SceneObject* eye = test.scene->CreateRoot("MainCamera");
    eye->transform().localPosition = {1.0f, 2.0f, -6.0f};
    Camera& camera = *eye->AddComponent<Camera>();
    touch->Press(0, {540, 960}, 0.0);
    // A press here gives the camera's own x and y, with z set to 0 instead of the camera's -6.
    EXPECT_EQ(Utility::MousePointInWorld(), glm::vec3(1.0f, 2.0f, 0.0f));
    touch->Move(0, {0, 0});
    // Away from the middle, the point has a smaller x and a larger y than the origin of the same
    // pixel's ray. Returning that origin with its z cleared would therefore fail here, though it
    // could pass at the middle.
    glm::vec3 corner = Utility::MousePointInWorld();
    glm::vec3 expected = camera.ScreenPointToRay({0, 0}).origin;
    EXPECT_LT(corner.x, expected.x);
    EXPECT_GT(corner.y, expected.y);
    EXPECT_EQ(corner.z, 0.0f);
}

}  // namespace

/*
 * Drives the widget layer by hand, with no window: pointer, key and text calls go into a UiInput
 * that works on the widgets of a small test scene, and the tests read back click counts and widget
 * fields. Coordinates are canvas pixels with y pointing down, and a Rect is x, y, width, height.
 * The last two tests leave UiInput aside and step TouchInput and PanelMotion directly, passing in
 * times and frame lengths themselves, so nothing depends on the real clock.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/PanelMotion.h"
#include "platform/widgets/PanelMotionFlags.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/TouchInput.h"
#include "platform/widgets/UiInput.h"

namespace {

// Each test gets a fresh scene and fresh counts, since GoogleTest builds a new fixture object for
// each one.
class RenderInputTest : public ::testing::Test {
protected:
    // A button with its own image, counting its clicks.
    Button& MakeButton(const std::string& name, Rect rect, SceneObject* parent = nullptr) {
        SceneObject& object = world_.Widget(name, rect, parent);
        object.AddComponent<Image>();
        auto* button = object.AddComponent<Button>();
        // The name is captured by value because the listener outlives this call. Counts are kept
        // by name, so two buttons with the same name in one test would share a count.
        button->onClick.AddListener([this, name] { clicks_[name]++; });
        return *button;
    }
    void Tap(glm::vec2 point) {
        input_.PointerDown(0, point);
        input_.PointerUp(0, point);
    }

    // Declared before input_, which is built from its engine. Members are constructed in
    // declaration order, so swapping the two would hand over an engine that does not exist yet.
    RenderEngine world_;
    UiInput input_{world_.engine(), nullptr};
    // Reading a name that was never clicked inserts it with 0, which is why the tests can expect 0
    // without setting anything up.
    std::map<std::string, int> clicks_;
};

TEST_F(RenderInputTest, PressHoldsAndReleaseInsideClicksOnce) {
    // Covers x 340 to 740 and y 1500 to 1640, so (540, 1570) is its centre and y 1800 lies below
    // it.
    Button& play = MakeButton("PlayButton", {340, 1500, 400, 140});
    input_.PointerDown(0, {540, 1570});
    EXPECT_TRUE(play.pressed);
    EXPECT_EQ(clicks_["PlayButton"], 0) << "nothing happens on the way down";
    input_.PointerMove(0, {540, 1800});
    EXPECT_FALSE(play.pressed) << "the finger slid off";
    // Sliding back in before the release still counts, because the press belongs to the button
    // where it began.
    input_.PointerMove(0, {550, 1560});
    input_.PointerUp(0, {550, 1560});
    EXPECT_FALSE(play.pressed);
    EXPECT_EQ(clicks_["PlayButton"], 1);

    input_.PointerDown(0, {540, 1570});
    // No move comes before this release, so the release point itself must be tested against the
    // button, not the last known pressed state.
    input_.PointerUp(0, {540, 1800});
    EXPECT_EQ(clicks_["PlayButton"], 1) << "released outside: no click";
}

TEST_F(RenderInputTest, TopmostWidgetTakesThePress) {
    Button& under = MakeButton("Under", {100, 100, 400, 400});
    // A panel image over it blocks it; one that ignores raycasts does not.
    SceneObject& cover = world_.Widget("Cover", {100, 100, 200, 400});
    auto* coverImage = cover.AddComponent<Image>();
    // This point lies in both rectangles: the cover ends at x 300, the button at x 500. The later
    // tap at x 400 touches the button alone.
    Tap({150, 300});
    EXPECT_EQ(clicks_["Under"], 0);
    coverImage->raycastTarget = false;
    Tap({150, 300});
    EXPECT_EQ(clicks_["Under"], 1);
    Tap({400, 300});
    EXPECT_EQ(clicks_["Under"], 2) << "beside the cover";

    // A canvas with a higher sort order is above, though it comes first.
    SceneObject& popup = *world_.scene().CreateRoot("Popup");
    popup.AddComponent<Canvas>()->sortOrder = 10;
    popup.AddComponent<UiRect>()->Stretch();
    MakeButton("Over", {100, 100, 400, 400}, &popup);
    Tap({400, 300});
    EXPECT_EQ(clicks_["Over"], 1);
    EXPECT_EQ(clicks_["Under"], 2);

    // A child image of a button presses the button.
    popup.SetActive(false);
    // The icon has an image but no Button, so the press must pass up to its parent. The popup is
    // switched off first, or its higher canvas would take the tap.
    world_.Widget("Icon", {350, 250, 100, 100}, &under.sceneObject()).AddComponent<Image>();
    Tap({400, 300});
    EXPECT_EQ(clicks_["Under"], 3);
}

TEST_F(RenderInputTest, OnlyShownInteractableEnabledButtonsClick) {
    Button& button = MakeButton("Option1Button", {100, 100, 400, 200});
    // The Animator sits on the button's own object, so its IsShow flag hides the button although
    // the object stays active.
    auto* panel = button.sceneObject().AddComponent<Animator>();
    panel->SetBool("IsShow", false);
    Tap({300, 200});
    EXPECT_FALSE(input_.Answer(1));
    EXPECT_EQ(clicks_["Option1Button"], 0) << "its panel is hidden";

    panel->SetBool("IsShow", true);
    button.interactable = false;
    Tap({300, 200});
    EXPECT_EQ(clicks_["Option1Button"], 0) << "not interactable";
    button.interactable = true;
    button.SetEnabled(false);
    Tap({300, 200});
    EXPECT_EQ(clicks_["Option1Button"], 0) << "disabled";
    button.SetEnabled(true);
    Tap({300, 200});
    EXPECT_TRUE(input_.Answer(1));
    // Two clicks: one from the tap and one from Answer(1), which presses the button named
    // Option1Button.
    EXPECT_EQ(clicks_["Option1Button"], 2);
    button.sceneObject().SetActive(false);
    EXPECT_FALSE(input_.Answer(1));
}

TEST_F(RenderInputTest, KeysPressTheScreensMainButtons) {
    MakeButton("ContinueButton", {100, 100, 300, 100});
    // Created after ContinueButton yet pressed first, so creation order does not decide which one
    // Confirm picks.
    Button& next = MakeButton("NextLevelButton", {100, 300, 300, 100});
    EXPECT_TRUE(input_.Confirm());
    EXPECT_EQ(clicks_["NextLevelButton"], 1) << "the earlier name in the list wins";
    // A button that cannot be pressed is passed over, and Confirm goes on to the next name instead
    // of giving up.
    next.interactable = false;
    EXPECT_TRUE(input_.Confirm());
    EXPECT_EQ(clicks_["ContinueButton"], 1);
    MakeButton("OptionRVButton", {100, 500, 300, 100});
    EXPECT_TRUE(input_.Answer(3));
    EXPECT_EQ(clicks_["OptionRVButton"], 1);
    // There is no button for answer 2 in the scene, and the false result tells the caller that
    // nothing was pressed.
    EXPECT_FALSE(input_.Answer(2));

    SceneObject& settings = world_.Widget("SettingsPanel", {0, 0, 1080, 1920});
    auto* animator = settings.AddComponent<Animator>();
    animator->SetBool("IsShow", false);
    MakeButton("CloseButton", {900, 100, 100, 100}, &settings);
    // The close button is itself active and enabled; the hidden flag on its parent panel is what
    // keeps it from being pressed.
    EXPECT_FALSE(input_.Back()) << "closed panels stay closed";
    animator->SetBool("IsShow", true);
    EXPECT_TRUE(input_.Back());
    EXPECT_EQ(clicks_["CloseButton"], 1);
}

TEST_F(RenderInputTest, TogglesSlidersAndTextFields) {
    auto* toggle = world_.Widget("Vibration", {100, 100, 200, 100}).AddComponent<Toggle>();
    Tap({200, 150});
    EXPECT_TRUE(toggle->isOn);
    Tap({200, 150});
    EXPECT_FALSE(toggle->isOn);

    auto* slider = world_.Widget("Volume", {100, 400, 800, 80}).AddComponent<Slider>();
    slider->maxValue = 10;
    input_.PointerDown(1, {300, 440});
    // The track runs from x 100 to 900, so x 300 is (300 - 100) / 800 = 0.25 of the way, and 0.25
    // * 10 gives 2.5.
    EXPECT_NEAR(slider->value, 2.5f, 1e-4);
    // The finger is now far outside the slider, which still follows it because the drag started
    // there.
    input_.PointerMove(1, {2000, 440});
    EXPECT_FLOAT_EQ(slider->value, 10.0f) << "clamped at the end";
    input_.PointerUp(1, {2000, 440});

    auto* field = world_.Widget("BabyName", {100, 700, 800, 120}).AddComponent<TextInput>();
    field->characterLimit = 4;
    std::vector<std::string> seen;
    field->onValueChanged.AddListener([&](const std::string& text) { seen.push_back(text); });
    std::vector<bool> typingStates;
    // The handler should hear of changes only: one true when the field gains focus and one false
    // when it loses it, however much is typed between.
    input_.SetTypingHandler([&](bool typing, const Rect&) { typingStates.push_back(typing); });
    Tap({500, 760});
    ASSERT_TRUE(input_.typing());
    EXPECT_TRUE(field->focused);
    input_.Compose("ㅎ");
    EXPECT_EQ(input_.composition(), "ㅎ");
    input_.Backspace();
    EXPECT_EQ(field->text, "") << "the input method owns Backspace while composing";
    input_.Type("하나");
    // The limit counts characters, not bytes: the two Hangul syllables take six bytes in UTF-8 but
    // only two of the four places, so "ab" fits and "cd" is dropped.
    input_.Type("ab");
    input_.Type("cd");
    EXPECT_EQ(field->text, "하나ab") << "four characters at most";
    EXPECT_TRUE(input_.composition().empty());
    input_.Backspace();
    input_.Backspace();
    // The third press removes a three-byte syllable. Cutting a single byte would leave broken
    // UTF-8 behind.
    input_.Backspace();
    EXPECT_EQ(field->text, "하") << "Backspace removes whole characters";
    Tap({500, 1500});
    EXPECT_FALSE(input_.typing()) << "a tap elsewhere ends typing";
    EXPECT_FALSE(field->focused);
    EXPECT_EQ(typingStates, (std::vector<bool>{true, false}));
    EXPECT_EQ(seen.back(), "하");
}

TEST_F(RenderInputTest, TouchesReportPhasesOncePerFrameWithYUp) {
    TouchInput touch;
    touch.Press(3, {100, 1900}, 1.0);
    ASSERT_EQ(touch.touchCount(), 1);
    EXPECT_EQ(touch.touches()[0].phase, TouchPhase::Began);
    // On the 1920 pixel high canvas, 1920 - 1900 gives 20.
    EXPECT_EQ(touch.touches()[0].position, glm::vec2(100, 20)) << "y counts up from the bottom";
    touch.EndFrame();
    EXPECT_EQ(touch.touches()[0].phase, TouchPhase::Stationary);
    touch.Move(3, {130, 1880});
    EXPECT_EQ(touch.touches()[0].phase, TouchPhase::Moved);
    // Moving from y 1900 to 1880 is upwards, so the flipped delta is positive: 40 - 20 = 20.
    EXPECT_EQ(touch.touches()[0].deltaPosition, glm::vec2(30, 20));
    touch.EndFrame();
    touch.Release(3, {130, 1880}, 1.1);
    EXPECT_EQ(touch.touches()[0].phase, TouchPhase::Ended);
    touch.EndFrame();
    EXPECT_EQ(touch.touchCount(), 0) << "an ended touch is listed for one frame";

    // Comes 0.2 seconds after the release at 1.1 and 5 pixels away on each axis. The later press
    // at 3.0 is at the same spot but 1.65 seconds after its release, so time alone resets the
    // count.
    touch.Press(3, {135, 1875}, 1.3);
    EXPECT_EQ(touch.touches()[0].tapCount, 2) << "a quick second tap nearby";
    touch.Release(3, {135, 1875}, 1.35);
    touch.EndFrame();
    touch.Press(3, {135, 1875}, 3.0);
    EXPECT_EQ(touch.touches()[0].tapCount, 1) << "too late for a double tap";
}

TEST_F(RenderInputTest, PanelMotionShowsSlidesAndConsumesTriggers) {
    SceneObject& panel = world_.Widget("Panel", {100, 100, 400, 400});
    auto* animator = panel.AddComponent<Animator>();
    animator->SetBool("IsShowX3", false);
    const PanelMotionFlags& flags = PanelMotionFlags::Of(world_.engine());
    PanelMotion motion;
    // The first Advance takes the flag as the starting state. The flag is therefore set before it,
    // and only later changes animate.
    motion.Advance(world_.engine(), 1.0f / 60);
    EXPECT_FALSE(motion.MotionOf(*animator, flags).visible) << "starts hidden without animating";
    EXPECT_FALSE(motion.animating());

    animator->SetBool("IsShowX3", true);
    motion.Advance(world_.engine(), 0.1f);
    UiMotion halfway = motion.MotionOf(*animator, flags);
    EXPECT_TRUE(halfway.visible && halfway.interactive);
    EXPECT_GT(halfway.offset.y, 0.0f) << "rises from below";
    EXPECT_LT(halfway.alpha, 1.0f);
    EXPECT_TRUE(motion.animating());
    // With the 0.1 before it this makes 0.3 seconds, enough to complete the entrance.
    motion.Advance(world_.engine(), 0.2f);
    EXPECT_FLOAT_EQ(motion.MotionOf(*animator, flags).alpha, 1.0f);
    EXPECT_FLOAT_EQ(motion.MotionOf(*animator, flags).offset.y, 0.0f);

    animator->SetTrigger("IsScale");
    // This short step consumes the trigger, so the next one measures the pop from near its start.
    motion.Advance(world_.engine(), 0.01f);  // the pop starts
    motion.Advance(world_.engine(), 0.15f);
    EXPECT_FALSE(animator->IsTriggerSet("IsScale"));
    EXPECT_NEAR(motion.MotionOf(*animator, flags).scale, 1.0f + PanelMotion::kPopScale, 0.01f) << "the top of the pop";
    motion.Advance(world_.engine(), 0.2f);
    EXPECT_FLOAT_EQ(motion.MotionOf(*animator, flags).scale, 1.0f);

    // Leaving differs from entering: the panel stays drawn until the fade ends, but stops taking
    // input at once.
    animator->SetBool("IsShowX3", false);
    motion.Advance(world_.engine(), 0.1f);
    EXPECT_TRUE(motion.MotionOf(*animator, flags).visible) << "fading out";
    EXPECT_FALSE(motion.MotionOf(*animator, flags).interactive) << "no presses while it leaves";
    motion.Advance(world_.engine(), 0.2f);
    EXPECT_FALSE(motion.MotionOf(*animator, flags).visible);
}

}  // namespace

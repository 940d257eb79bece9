/*
 * Drives a window, a count-up label and small text and flag helpers inside the HUD scene that
 * HudFixture builds. A probe window under the HUD notes the state it finds while it is being
 * filled, and the tests read the order of showing from those notes. The count-up tests write a
 * target to CacheUtil, step frames of a fixed 0.02 s and compare the shown number with one worked
 * out by hand.
 */
#include <gtest/gtest.h>

#include "game/base/CacheUtil.h"
#include "platform/widgets/TextLabel.h"
#include "ui/GenericUI.h"
#include "ui/HudFixture.h"
#include "ui/OfferRestartGamePanel.h"
#include "ui/PanelBase.h"
#include "ui/SetValueWithAnim.h"
#include "ui/UiFactory.h"

namespace {

// A window that notes what it saw when it was asked to fill itself.
class ProbePanel : public PanelBase {
    TENDRELL_COMPONENT(ProbePanel)
public:
    void InitButtons() override { ++initButtons; }
    void UpdateInfo() override {
        // Runs inside ShowPanel, so the flag and the pulse count are those of the moment of
        // filling, not of the finished show.
        ++updates;
        flagAtUpdate = sceneObject().GetComponent<Animator>()->GetBool("IsShow");
        pulsesAtUpdate = static_cast<int>(haptics->played().size());
    }
    // Borrowed from the engine and dereferenced unchecked in UpdateInfo, so it must be set before
    // the first ShowPanel.
    RecordingHapticsDevice* haptics = nullptr;
    int initButtons = 0;
    int updates = 0;
    // Starts at the opposite of the expected false, as the count below starts at -1, so neither
    // check can pass on a default that UpdateInfo never wrote.
    bool flagAtUpdate = true;
    int pulsesAtUpdate = -1;

protected:
    void BuildLayout() override { UiFactory::Label(sceneObject(), "TitleText", {0, 0, 100, 100}, "probe"); }
};

class PanelProtocol : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& object = UiFactory::Fill(ui.hud->sceneObject(), "ProbePanel");
        // The object stays inactive while the component is added and given its recorder, so
        // activation finds the probe fully set up.
        object.SetActive(false);
        panel = object.AddComponent<ProbePanel>();
        panel->haptics = ui.haptics;
        object.SetActive(true);
    }
    HudFixture ui;
    ProbePanel* panel = nullptr;
};

TEST_F(PanelProtocol, ACreatedPanelHasItsWidgetsItsButtonsWiredAndIsHidden) {
    EXPECT_EQ(panel->initButtons, 1);
    EXPECT_NE(panel->sceneObject().Find("TitleText"), nullptr);
    EXPECT_FALSE(ui.Shown("ProbePanel"));
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(PanelProtocol, ShowingFillsFirstThenPulsesOnceAndRaisesTheOpenFlag) {
    panel->ShowPanel();
    EXPECT_EQ(panel->updates, 1);
    EXPECT_FALSE(panel->flagAtUpdate);
    EXPECT_EQ(panel->pulsesAtUpdate, 0);
    EXPECT_EQ(ui.haptics->Count(HapticPulse::MediumImpact), 1);
    EXPECT_TRUE(ui.Shown("ProbePanel"));
    EXPECT_TRUE(panel->isOpen());
    EXPECT_TRUE(UIManager::PanelIsOpen());
    EXPECT_EQ(ui.hud->currentPanel(), &panel->sceneObject());
    EXPECT_TRUE(ui.test.Logged("Panel is open now: True"));
}

TEST_F(PanelProtocol, HidingGivesNoPulseAndLowersTheOpenFlag) {
    panel->ShowPanel();
    panel->HidePanel();
    EXPECT_EQ(ui.haptics->played().size(), 1u);
    EXPECT_FALSE(ui.Shown("ProbePanel"));
    EXPECT_FALSE(UIManager::PanelIsOpen());
    EXPECT_TRUE(ui.test.Logged("Panel is open now: False"));
}

// The open flag is a single value, not a count: closing the second window lowers it although the
// probe was never hidden. Only the panel's own isOpen still tells the truth about the probe.
TEST_F(PanelProtocol, TheOpenFlagIsOneForAllWindows) {
    panel->ShowPanel();
    ui.hud->ShowOfferRestartGamePanel();
    (&ui.Widget<OfferRestartGamePanel>("OfferRestartGamePanel"))->HidePanel();
    EXPECT_FALSE(UIManager::PanelIsOpen());
    EXPECT_TRUE(panel->isOpen());
}

// Pulses add up across the calls: one from showing, a second from GetAdsReward, which leaves the
// window up, and a third from GetReward, which closes it.
TEST_F(PanelProtocol, TheBaseRewardHidesThenPulsesAndTheAdRewardOnlyPulses) {
    panel->ShowPanel();
    panel->GetAdsReward();
    EXPECT_TRUE(ui.Shown("ProbePanel"));
    EXPECT_EQ(ui.haptics->Count(HapticPulse::MediumImpact), 2);
    panel->GetReward();
    EXPECT_FALSE(ui.Shown("ProbePanel"));
    EXPECT_EQ(ui.haptics->Count(HapticPulse::MediumImpact), 3);
}

TEST_F(PanelProtocol, NoPulseWhileVibrationIsOff) {
    ui.store().SetInt("isVibration", 0);
    panel->ShowPanel();
    EXPECT_TRUE(ui.haptics->played().empty());
    EXPECT_TRUE(ui.Shown("ProbePanel"));
}

// A count-up label on its own object, following a cached value.
class CountUp : public ::testing::Test {
protected:
    // The step per frame is the gap times animSpeed times the frame's seconds, so 0.1 closes 0.002
    // of the gap in 0.02 s and 50 closes all of it.
    SetValueWithAnim& Label(float animSpeed) {
        SceneObject* object = ui.test.scene->CreateRoot("CountUp");
        label = object->AddComponent<TextLabel>();
        auto* countUp = object->AddComponent<SetValueWithAnim>();
        countUp->valueName = "coins";
        countUp->valueText = label;
        countUp->animSpeed = animSpeed;
        return *countUp;
    }
    HudFixture ui;
    TextLabel* label = nullptr;
};

TEST_F(CountUp, ClosesTheSameFractionOfTheGapEveryFrameUpOrDown) {
    SetValueWithAnim& countUp = Label(0.1f);
    CacheUtil::Set("coins", std::string("1000"));
    ui.test.Frames(1, 0.02);
    EXPECT_NEAR(countUp.shownValue(), 2.0, 1e-4);  // 0.2 % of the gap
    // The second step takes 0.2 % of the remaining 998, giving 3.996, which the label rounds to 4.
    ui.test.Frames(1, 0.02);
    EXPECT_NEAR(countUp.shownValue(), 2.0 + 998.0 * 0.002, 1e-4);
    EXPECT_EQ(label->text, "4");
    CacheUtil::Set("coins", std::string("0"));
    double before = countUp.shownValue();
    ui.test.Frames(1, 0.02);
    EXPECT_NEAR(countUp.shownValue(), before * 0.998, 1e-4);
    // Shrinking by a fraction approaches zero without crossing it, so even 200 more frames must
    // not leave a negative number.
    for (int i = 0; i < 200; ++i) ui.test.Frames(1, 0.02);
    EXPECT_GE(countUp.shownValue(), 0.0);
}

TEST_F(CountUp, LargeValuesShowOneDecimalInTheShortNotation) {
    struct Case {
        const char* stored;
        const char* shown;
    } cases[] = {{"1500", "1.5k"}, {"999", "999"}, {"12345", "12.3k"}, {"-40", "-40"}};
    SetValueWithAnim& countUp = Label(50.0f);  // a whole gap per 0.02 s frame
    // The cases share one label, so each starts from the previous value and the run also covers
    // falling, as from 1500 to 999.
    for (const Case& c : cases) {
        CacheUtil::Set("coins", std::string(c.stored));
        ui.test.Frames(1, 0.02);
        EXPECT_EQ(label->text, c.shown) << c.stored;
    }
    (void)countUp;
}

TEST_F(CountUp, AtTheTargetTheLabelIsLeftAlone) {
    Label(50.0f);
    CacheUtil::Set("coins", std::string("250"));
    ui.test.Frames(1, 0.02);
    EXPECT_EQ(label->text, "250");
    // A text the component would never write shows whether it still touches the label once the gap
    // is closed.
    label->text = "kept";
    ui.test.Frames(3, 0.02);
    EXPECT_EQ(label->text, "kept");
}

TEST(HudMoney, TheCoinsLabelFollowsTheStoredMoney) {
    HudFixture ui;
    ui.data().AddMoney(400, 1, false, false);
    // Adding 400 ends at 500 because the fresh model already holds 100; the frames give the label
    // time to climb there.
    for (int i = 0; i < 240; ++i) ui.test.Frames(1);
    EXPECT_EQ((&ui.Widget<SetValueWithAnim>("CoinsValue"))->valueName, "money");
    EXPECT_EQ(ui.Widget<TextLabel>("CoinsValue").text, "500");
}

TEST(GenericUIText, NumbersGoThroughTheShortNotation) {
    HudFixture ui;
    TextLabel& label = *ui.test.scene->CreateRoot("Label")->AddComponent<TextLabel>();
    // With one extra text it goes after the number; with two, as below, the first goes before it
    // and the second after.
    GenericUI::ChangeTextFormat(label, "12345", " coins");
    EXPECT_EQ(label.text, "12.3k coins");
    GenericUI::ChangeTextFormat(label, "300", "+", "!");
    EXPECT_EQ(label.text, "+300!");
}

TEST(GenericUIFlags, TogglesFlipTheirFlag) {
    HudFixture ui;
    Animator& animator = *ui.test.scene->CreateRoot("Flags")->AddComponent<Animator>();
    GenericUI::ShowToggle(animator);
    EXPECT_TRUE(animator.GetBool("IsShow"));
    GenericUI::ShowToggle(animator);
    EXPECT_FALSE(animator.GetBool("IsShow"));
    GenericUI::NameToggle(animator, "IsOpen");
    EXPECT_TRUE(animator.GetBool("IsOpen"));
}

}  // namespace

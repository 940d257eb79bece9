/*
 * Calls the play HUD's methods directly and reads the result from its widgets, the preference
 * store and the log. Each test builds its own HudFixture and sets the game data before the update
 * call, because the update methods draw from that data. The week bar keeps its count in the store
 * under progressCounter, while the bonus bar is told its position and chain length by the caller.
 * The last tests cover the show and hide pairs, the settings switches and the naming rule that
 * lets the other tests find widgets by name.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/DataTypes.h"
#include "game/LevelData.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"
#include "ui/GameOverPanel.h"
#include "ui/HudFixture.h"
#include "ui/HudLayout.h"
#include "ui/StarsPopup.h"
#include "ui/WeekRewardPanel.h"

namespace {

// Counts by each marker's own flag, so a hidden parent does not matter. It does not tell which
// markers are lit; tests that care look at an index too.
int LitMarkers(const std::vector<SceneObject*>& markers) {
    int lit = 0;
    for (SceneObject* marker : markers) lit += marker->activeSelf() ? 1 : 0;
    return lit;
}

TEST(WeekProgressBar, InitShowsTheStoredCountOnLoadAndStartsAfreshOtherwise) {
    HudFixture ui;
    // Weeks count from zero, so 4 is shown as week 5 with week 6 next.
    ui.data().currentWeek = 4;
    ui.store().SetInt("progressCounter", 2);
    ui.hud->ProgressBarInit(true);
    EXPECT_EQ(LitMarkers(ui.Markers("ProgressLevels")), 2);
    // The count of two alone would not show that the second marker is among the lit ones.
    EXPECT_TRUE(ui.Markers("ProgressLevels")[1]->activeSelf());
    EXPECT_EQ((&ui.Widget<TextLabel>("CurrentWeekText"))->text, "5");
    EXPECT_EQ((&ui.Widget<TextLabel>("NextWeekText"))->text, "6");
    ui.hud->ProgressBarInit(false);
    EXPECT_EQ(LitMarkers(ui.Markers("ProgressLevels")), 0);
    // The default of -1 tells a stored zero from a missing key.
    EXPECT_EQ(ui.store().GetInt("progressCounter", -1), 0);
}

TEST(WeekProgressBar, EachAnswerLightsTheNextMarkerAndStoresTheCountUntilAllAreLit) {
    HudFixture ui;
    ui.hud->ProgressBarInit(false);
    int markers = static_cast<int>(ui.Markers("ProgressLevels").size());
    // Stops here on another number, since the checks after the loop rely on the bar being full.
    ASSERT_EQ(markers, 3);
    for (int answered = 1; answered <= markers; ++answered) {
        ui.hud->ProgressBarUpdate();
        EXPECT_EQ(ui.store().GetInt("progressCounter", -1), answered);
        EXPECT_EQ(LitMarkers(ui.Markers("ProgressLevels")), answered);
    }
    // With the key removed, any write by the next update would bring it back, so its absence
    // proves that a full bar stores nothing.
    ui.store().DeleteKey("progressCounter");
    ui.hud->ProgressBarUpdate();
    EXPECT_FALSE(ui.store().HasKey("progressCounter"));  // full: nothing written
    EXPECT_EQ(ui.hud->progressCount(), markers);
}

TEST(WeekProgressBar, AStoredCountBeyondTheMarkersLightsThemAll) {
    HudFixture ui;
    // The loaded count is not cut down to the three markers. 7 lights them all, and one step back
    // stores 6, which still lights all three.
    ui.store().SetInt("progressCounter", 7);
    ui.hud->ProgressBarInit(true);
    EXPECT_EQ(LitMarkers(ui.Markers("ProgressLevels")), 3);
    ui.hud->ProgressBarUpdateMinus();
    EXPECT_EQ(ui.store().GetInt("progressCounter", -1), 6);
    EXPECT_EQ(LitMarkers(ui.Markers("ProgressLevels")), 3);
}

TEST(WeekProgressBar, UpdateMinusTakesOneMarkerOffAndStopsAtZero) {
    HudFixture ui;
    ui.hud->ProgressBarInit(false);
    ui.hud->ProgressBarUpdate();
    ui.hud->ProgressBarUpdate();
    ui.hud->ProgressBarUpdateMinus();
    EXPECT_EQ(ui.store().GetInt("progressCounter", -1), 1);
    // Two answers less one leave a count of 1: marker 0 stays lit and marker 1 goes dark.
    EXPECT_FALSE(ui.Markers("ProgressLevels")[1]->activeSelf());
    EXPECT_TRUE(ui.Markers("ProgressLevels")[0]->activeSelf());
    ui.hud->ProgressBarUpdateMinus();
    // The count is already 0 here. Lighting the marker by hand shows that a further step back
    // still redraws the bar, although the count cannot drop below zero.
    ui.Markers("ProgressLevels")[0]->SetActive(true);
    ui.hud->ProgressBarUpdateMinus();
    EXPECT_EQ(ui.hud->progressCount(), 0);
    EXPECT_EQ(ui.store().GetInt("progressCounter", -1), 0);
    EXPECT_FALSE(ui.Markers("ProgressLevels")[0]->activeSelf());
}

TEST(BonusProgressBar, MarkerIsLitExactlyBelowTheChainPositionWithinTheChainsMarkers) {
    HudFixture ui;
    for (int count : {3, 2}) {
        ui.hud->SetBonusMarkerCount(count);
        for (int num : {0, 1, 2, 3, 9}) {
            // A marker needs both limits: with a chain of 2 and num 3, markers 0 and 1 light and
            // marker 2 stays dark. A num past the end, such as 9, lights the whole chain.
            ui.hud->BonusProgressBarUpdate(num);
            std::vector<SceneObject*> markers = ui.Markers("BonusProgressLevels");
            for (int i = 0; i < static_cast<int>(markers.size()); ++i)
                EXPECT_EQ(markers[i]->activeSelf(), i < num && i < count) << "count " << count << " num " << num
                                                                         << " marker " << i;
            EXPECT_EQ(ui.hud->bonusMarkersLit(), std::min(num, count));
        }
    }
}

// A chain shows one slot per level, spread evenly along the track, so its last answer fills the bar.
TEST(BonusProgressBar, TheChainsLengthSetsTheSlotsAndTheirPlaces) {
    // The asked length is held between 1 and kMaxBonusMarkers, so 0 still shows one slot and four
    // too many show the maximum.
    HudFixture ui;
    struct Case {
        int asked, shown;
    } cases[] = {{2, 2}, {3, 3}, {1, 1}, {0, 1}, {HudLayout::kMaxBonusMarkers + 4, HudLayout::kMaxBonusMarkers}};
    for (const Case& c : cases) {
        // Lights the whole previous chain first. Going from three markers to one must then put out
        // markers 1 and 2, which would otherwise stay lit outside the new chain.
        ui.hud->BonusProgressBarUpdate(HudLayout::kMaxBonusMarkers);
        ui.hud->SetBonusMarkerCount(c.asked);
        EXPECT_EQ(ui.hud->bonusMarkerCount(), c.shown) << c.asked;
        std::vector<SceneObject*> markers = ui.Markers("BonusProgressLevels");
        // Runs over the maximum and not the shown length, since the unused slots and markers still
        // exist and must be hidden.
        for (int i = 0; i < HudLayout::kMaxBonusMarkers; ++i) {
            SceneObject& slot = ui.Find("BonusProgressLevelsSlot" + std::to_string(i));
            EXPECT_EQ(slot.activeSelf(), i < c.shown) << c.asked << " slot " << i;
            if (i >= c.shown) {
                EXPECT_FALSE(markers[i]->activeSelf()) << c.asked << " marker " << i;
                continue;
            }
            // Slot and marker share one place, so a lit marker covers its own slot.
            Rect place = HudLayout::MarkerRect(i, c.shown);
            EXPECT_FLOAT_EQ(slot.GetComponent<UiRect>()->offsetMin.x, place.x) << c.asked << " slot " << i;
            EXPECT_FLOAT_EQ(markers[i]->GetComponent<UiRect>()->offsetMin.x, place.x) << c.asked << " marker " << i;
        }
    }
    // Two markers sit at a third and two thirds of the track.
    EXPECT_FLOAT_EQ(HudLayout::MarkerRect(0, 2).x + 40, 150 + 500.0f / 3);
    // 1000 / 3 is two thirds of the 500 long track that begins at 150, so the sum is about 483.3
    // and the left edge about 443.3.
    EXPECT_FLOAT_EQ(HudLayout::MarkerRect(1, 2).x + 40, 150 + 1000.0f / 3);
}

TEST(StatBars, FillFollowsTheStatOutOf150AndAChangeFiresItsTrigger) {
    HudFixture ui;
    // The fill is the stat divided by 150, so 75 gives 0.5 and 100 gives two thirds. The sign of
    // the change picks the trigger; a change of 0 fires none, and neither does a reset, even with
    // a change of 100.
    struct Case {
        int stat, change;
        bool reset;
        float fill;
        const char* trigger;  // null: none
    } cases[] = {
        {75, -10, false, 0.5f, "IsMinus"},
        {150, 5, false, 1.0f, "IsPlus"},
        {0, 0, false, 0.0f, nullptr},
        {100, 100, true, 100.0f / 150.0f, nullptr},
    };
    Animator& animator = *(&ui.Widget<Image>("MotherMoodbar"))->sceneObject().GetComponent<Animator>();
    for (const Case& c : cases) {
        // No frame runs between the cases, so a trigger may still be set from the one before.
        // Without the clearing, the case with change 0 could see the IsPlus of the case above it.
        animator.ResetTrigger("IsPlus");
        animator.ResetTrigger("IsMinus");
        ui.data().currentMotherMood = c.stat;
        ui.hud->UpdateMotherMood(c.change, c.reset);
        EXPECT_FLOAT_EQ((&ui.Widget<Image>("MotherMoodbar"))->fillAmount, c.fill) << c.stat;
        // The null test comes first because a std::string must not be built from a null pointer.
        EXPECT_EQ(animator.IsTriggerSet("IsPlus"), c.trigger && std::string(c.trigger) == "IsPlus") << c.stat;
        EXPECT_EQ(animator.IsTriggerSet("IsMinus"), c.trigger && std::string(c.trigger) == "IsMinus") << c.stat;
    }
    // With progression 1 the bars show no numbers.
    EXPECT_EQ((&ui.Widget<TextLabel>("MotherMoodText"))->text, "");
    // The label of the change stays hidden as well, although three of the cases passed a change
    // other than zero.
    EXPECT_FALSE((&ui.Widget<TextLabel>("ChangeMotherMoodText"))->sceneObject().activeSelf());
}

TEST(StatBars, TheOtherTwoBarsFollowTheirOwnStats) {
    HudFixture ui;
    ui.data().currentBabyHealth = 30;
    ui.data().currentMorality = 120;
    // The stat already includes the change, which only picks the trigger: 30 / 150 gives 0.2 with
    // nothing taken off, and 120 / 150 gives 0.8.
    ui.hud->UpdateBabyHealth(-70, false);
    ui.hud->UpdateMorality(20, false);
    EXPECT_FLOAT_EQ((&ui.Widget<Image>("BabyHealthBar"))->fillAmount, 0.2f);
    EXPECT_FLOAT_EQ((&ui.Widget<Image>("MoralityBar"))->fillAmount, 0.8f);
    EXPECT_TRUE((&ui.Widget<Image>("BabyHealthBar"))->sceneObject().GetComponent<Animator>()->IsTriggerSet("IsMinus"));
    EXPECT_TRUE((&ui.Widget<Image>("MoralityBar"))->sceneObject().GetComponent<Animator>()->IsTriggerSet("IsPlus"));
}

TEST(MoneyChangeLabel, ShowsTheSignedChangeInItsColourAndLogsIt) {
    HudFixture ui;
    ui.hud->ChangeMoneyAnim(7, false);
    EXPECT_EQ((&ui.Widget<TextLabel>("ChangeMoneyText"))->text, "+7");
    EXPECT_EQ((&ui.Widget<TextLabel>("ChangeMoneyText"))->color, ui.hud->plusColor);
    EXPECT_TRUE((&ui.Widget<TextLabel>("ChangeMoneyText"))->sceneObject().activeSelf());
    // The logged text already carries the plus sign, just as the label shows it.
    EXPECT_TRUE(ui.test.Logged("ChaneMoneyAnim: 7, reset: False, text: +7"));
    (&ui.Widget<TextLabel>("ChangeMoneyText"))->sceneObject().SetActive(false);
    // Zero gets no sign and the minus colour. The label was hidden by hand just before, so this
    // also shows that a zero change does not bring it back.
    ui.hud->ChangeMoneyAnim(0, false);
    EXPECT_EQ((&ui.Widget<TextLabel>("ChangeMoneyText"))->text, "0");
    EXPECT_EQ((&ui.Widget<TextLabel>("ChangeMoneyText"))->color, ui.hud->minusColor);
    EXPECT_FALSE((&ui.Widget<TextLabel>("ChangeMoneyText"))->sceneObject().activeSelf());
}

// Builds an option with the same words in all nine entries, so a test does not depend on which
// entry the HUD reads.
LevelOptionData Option(const std::string& text) {
    LevelOptionData option;
    option.newOptionTexts.assign(9, text);
    return option;
}

TEST(QuestionTexts, TheBabyNameReplacesEveryTokenButNotInTheAskersName) {
    HudFixture ui;
    ui.data().babyName = "Mia";
    ui.data().mainPersonNames.assign(9, "Anna");
    LevelData level;
    // The second option holds the token twice, which a replacement of only the first match would
    // not pass.
    level.options = {Option("Feed [Baby name]"), Option("[Baby name] and [Baby name]")};
    level.newQuestionTexts.assign(9, "Where is [Baby name]?");
    // The asker's name takes another path than the question and the options: its token must come
    // through unchanged.
    level.newQuestionPersonNameTexts.assign(9, "[Baby name]'s dad");
    ui.hud->UpdateUI(level);
    EXPECT_EQ(ui.Widget<TextLabel>("Option1ButtonText").text, "Feed Mia");
    EXPECT_EQ(ui.Widget<TextLabel>("Option2ButtonText").text, "Mia and Mia");
    EXPECT_EQ((&ui.Widget<TextLabel>("QuestionText"))->text, "Where is Mia?");
    EXPECT_EQ((&ui.Widget<TextLabel>("QuestionNameText"))->text, "[Baby name]'s dad");
}

TEST(QuestionTexts, AnEmptyAskerIsTheHeroineAndNoRewardedOptionLeavesItsLabel) {
    HudFixture ui;
    ui.data().mainPersonNames.assign(9, "Anna");
    TextLabel& rvLabel = ui.Widget<TextLabel>("OptionRVButtonText");
    // A marker text: if it is still there after the update, the label was not written.
    rvLabel.text = "earlier";
    LevelData level;
    // Three options are given from the start while isHaveRVOption is off, so the flag and not the
    // number of options decides whether the third text is used.
    level.options = {Option("a"), Option("b"), Option("c")};
    level.newQuestionTexts.assign(9, "Q");
    // An empty name makes the HUD fall back to mainPersonNames, here Anna.
    level.newQuestionPersonNameTexts.assign(9, "");
    ui.hud->UpdateUI(level);
    EXPECT_EQ((&ui.Widget<TextLabel>("QuestionNameText"))->text, "Anna");
    EXPECT_EQ(rvLabel.text, "earlier");
    level.isHaveRVOption = true;
    ui.hud->UpdateUI(level);
    EXPECT_EQ(rvLabel.text, "c");
}

TEST(QuestionPanel, TheRewardedAnswerIsThereOnlyInTheThreeAnswerLayout) {
    HudFixture ui;
    SceneObject& rv = (&ui.Widget<Button>("OptionRVButton"))->sceneObject();
    ui.hud->ShowQuestionWithRVOptionPanel();
    // One frame runs before the checks, so the panel's animator has had a step in the new layout.
    ui.test.Frames(1);
    EXPECT_TRUE(rv.activeSelf());
    EXPECT_EQ((&ui.Widget<Animator>("QuestionPanel"))->GetBool("IsShowX3"), true);
    // Both layouts live in the same QuestionPanel, so the three-answer one is closed before the
    // plain one is shown.
    ui.hud->HideQuestionWithRVOptionPanel();
    ui.hud->ShowQuestionPanel();
    ui.test.Frames(1);
    EXPECT_FALSE(rv.activeSelf());
}

TEST(HudGroups, EachShowAndHideSetsTheFlagOfItsGroup) {
    HudFixture ui;
    // Member pointers let one loop put every pair through the same check; a new group needs only a
    // row here.
    struct Group {
        void (UIManager::*show)();
        void (UIManager::*hide)();
        const char* object;
    } groups[] = {
        {&UIManager::ShowCoinsPanel, &UIManager::HideCoinsPanel, "CoinsPanel"},
        {&UIManager::ShowProgressBarPanel, &UIManager::HideProgressBarPanel, "ProgressBar"},
        {&UIManager::ShowBonusProgressBarPanel, &UIManager::HideBonusProgressBarPanel, "ProgressBarBonus"},
        {&UIManager::ShowBarsPanel, &UIManager::HideBarsPanel, "Bars"},
        {&UIManager::ShowSettingsButton, &UIManager::HideSettingsButton, "ShowSettingsPanelButton"},
        {&UIManager::ShowQuestionPanel, &UIManager::HideQuestionPanel, "QuestionPanel"},
        {&UIManager::ShowResultPanel, &UIManager::HideResultPanel, "ResultPanel"},
        {&UIManager::ShowDialogPanel, &UIManager::HideDialogPanel, "DialogPanel"},
        {&UIManager::ShowThoughtPanel, &UIManager::HideThoughtPanel, "ThoughtPanel"},
    };
    for (const Group& group : groups) {
        (ui.hud->*group.show)();
        EXPECT_TRUE(ui.Shown(group.object)) << group.object;
        // Read between show and hide, because the list must name the panel only while it is open.
        auto open = ui.hud->OpenPanelNames();
        EXPECT_NE(std::find(open.begin(), open.end(), group.object), open.end()) << group.object;
        (ui.hud->*group.hide)();
        EXPECT_FALSE(ui.Shown(group.object)) << group.object;
    }
    // Each group was hidden again in its turn, so a name left here would come from a show or hide
    // that touched another panel.
    EXPECT_TRUE(ui.hud->OpenPanelNames().empty());
}

TEST(SettingsSwitches, TheImagesShowTheSwitchState) {
    HudFixture ui;
    // The two switches get opposite states, so a mix-up of the images or of on and off would show.
    ui.hud->ActivateVibrationSprite(false);
    ui.hud->ActivateSoundSprite(true);
    EXPECT_EQ((&ui.Widget<Image>("VibrationSettingsImage"))->sprite, ui.hud->vibOffSprite);
    EXPECT_EQ((&ui.Widget<Image>("SoundSettingsImage"))->sprite, ui.hud->soundOnSprite);
    ui.hud->ActivateVibrationSprite(true);
    // Compares with the path itself and not with the HUD's field, so a changed field value is
    // noticed too.
    EXPECT_EQ((&ui.Widget<Image>("VibrationSettingsImage"))->sprite, "icons/vibration_on");
}

TEST(SettingsButton, OpensTheSettingsPanelWithAPlainPulse) {
    HudFixture ui;
    ui.hud->ShowSettingsButton();  // as the game does once a day is under way
    EXPECT_FALSE(ui.Shown("SettingsPanel"));
    ASSERT_TRUE(ui.Tap("ShowSettingsPanelButton"));
    EXPECT_TRUE(ui.Shown("SettingsPanel"));
    EXPECT_EQ(ui.haptics->Count(HapticPulse::Vibrate), 1);
    EXPECT_FALSE(UIManager::PanelIsOpen());  // the settings panel does not count as a window
    ui.hud->HideSettingsPanel();
    EXPECT_FALSE(ui.Shown("SettingsPanel"));
    // The panel is hidden by a direct call and the count still rises, so this pulse belongs to the
    // hiding and not to a button.
    EXPECT_EQ(ui.haptics->Count(HapticPulse::Vibrate), 2);
}

TEST(WidgetNames, TheLayoutNamesEachWidgetAfterItsField) {
    HudFixture ui;
    // A second HUD under its own root is checked through the returned pointers. A search by name
    // could find the fixture's widgets instead.
    SceneObject& root = *ui.test.scene->CreateRoot("SecondHud");
    HudWidgets hud = HudLayout::Build(root);
    struct Named {
        const char* field;
        const Component* widget;
    } named[] = {
        {"nextLevelButton", hud.nextLevelButton},
        {"option1Button", hud.option1Button},
        {"optionRVButton", hud.optionRVButton},
        {"questionText", hud.questionText},
        {"resultNameText", hud.resultNameText},
        {"motherMoodbar", hud.motherMoodbar},
        {"changeBabyHealthText", hud.changeBabyHealthText},
        {"currentWeekText", hud.currentWeekText},
        {"vibrationButton", hud.vibrationButton},
        {"soundSettingsImage", hud.soundSettingsImage},
        {"weekRewardPanel", hud.weekRewardPanel},
        {"gameOverPanel", hud.gameOverPanel},
        {"rateUsPanel", hud.rateUsPanel},
        {"addCoinsText", hud.addCoinsText},
    };
    for (const Named& n : named) {
        // An assertion that ends the test, since the next line dereferences the pointer.
        ASSERT_NE(n.widget, nullptr) << n.field;
        // For instance, the field motherMoodbar belongs to the object MotherMoodbar, the name used
        // with Widget above. Renaming a field therefore renames its object and breaks lookups by
        // the old name.
        EXPECT_EQ(n.widget->sceneObject().name(), DataTypes::ObjectNameFromField(n.field));
    }
    EXPECT_EQ(hud.progressLevels.size(), 3u);
    // The bonus bar is built at its greatest length with one slot per marker; a shorter chain only
    // hides and moves them.
    EXPECT_EQ(hud.bonusProgressLevels.size(), static_cast<std::size_t>(HudLayout::kMaxBonusMarkers));
    EXPECT_EQ(hud.bonusProgressSlots.size(), hud.bonusProgressLevels.size());
}

}  // namespace

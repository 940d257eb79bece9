/*
 * Opens the HUD's windows one after another and checks what they show: the trimester strip of the
 * start screen, offer titles, the baby name form, the week reward title and the settings panel.
 * The data is set before a window is shown, because the windows take it in when they open. The
 * strip also needs time to run, as it reveals its slots one by one. The language is global to the
 * process, so a test that needs a certain one sets it after building its HUD.
 */
#include <gtest/gtest.h>

#include "localization/LocalizationDatabase.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextInput.h"
#include "platform/widgets/UiRect.h"
#include "ui/BabyNamePanel.h"
#include "ui/HudFixture.h"
#include "ui/ProgressTrimesterPanel.h"
#include "ui/SettingsPanel.h"
#include "ui/SpecialLevelOfferPanel.h"
#include "ui/StartPanel.h"

namespace {

// A level list of 90 plain days with a special offer on level 51 (second day
// of week 17), on level 56 (third day of week 18, which the strip ignores) and
// on level 85 (second day of week 28, the first week of the next trimester).
class TrimesterStrip : public ::testing::Test {
protected:
    // Static because the initializer of ui calls it while the fixture is still being built.
    static std::vector<std::string> Levels() {
        std::vector<std::string> levels(90, "Test/Plain");
        // Three levels make a week, so 51 / 3 gives week 17, 56 / 3 week 18 and 85 / 3 week 28.
        levels[51] = levels[56] = levels[85] = "Test/Special";
        return levels;
    }
    void SetUp() override {
        // The names must match the entries of Levels, and the templates must exist before Open,
        // when the strip looks for special weeks.
        ui.AddLevelTemplate("Test/Plain", false);
        ui.AddLevelTemplate("Test/Special", true);
        strip = (&ui.Widget<StartPanel>("StartPanel"))->trimesterPanel;
    }
    void Open(int week) {
        ui.data().currentWeek = week;
        ui.hud->ShowStartPanel();
    }
    // Gives the slots of the active markers in rising order, so they can be compared with a plain
    // list.
    static std::vector<int> Shown(const std::vector<SceneObject*>& markers) {
        std::vector<int> slots;
        for (std::size_t i = 0; i < markers.size(); ++i)
            if (markers[i]->activeSelf()) slots.push_back(static_cast<int>(i));
        return slots;
    }
    HudFixture ui{Levels()};
    ProgressTrimesterPanel* strip = nullptr;
};

TEST_F(TrimesterStrip, MarksPassedCurrentAndSpecialWeeksOfTheTrimester) {
    Open(15);
    EXPECT_EQ(strip->trimester(), 1);
    // A trimester has 14 weeks, so week 15 falls in trimester 1, which begins at week 14. A slot
    // is the week less the first week: 15 is slot 1, and the offer in week 17 is slot 3.
    EXPECT_EQ(strip->firstWeek(), 14);
    // Long enough for the whole strip: 15 slots at 0.12 seconds take 1.8.
    ui.Seconds(2.0);
    EXPECT_EQ(Shown(strip->passedLevelIndicators), std::vector<int>{0});
    EXPECT_EQ(Shown(strip->currentLevelIndicators), std::vector<int>{1});
    EXPECT_EQ(Shown(strip->specialLevelIndicators), std::vector<int>{3});
    EXPECT_EQ(strip->startPointImage->sprite, strip->startPointSprites[1]);
    EXPECT_EQ(strip->endPointImage->sprite, strip->endPointSprites[1]);
}

TEST_F(TrimesterStrip, RevealsOneSlotEvery012SecondsAndNeverTheLastSlot) {
    Open(16);
    // The steps fall just past each reveal: nothing at 0.1, slot 0 by 0.14, slot 1 by 0.28 and
    // slot 2 by 0.42, the reveals being due at 0.12, 0.24 and 0.36.
    ui.Seconds(0.1);
    EXPECT_TRUE(Shown(strip->passedLevelIndicators).empty());
    ui.Seconds(0.04);
    EXPECT_EQ(Shown(strip->passedLevelIndicators), std::vector<int>{0});
    ui.Seconds(0.14);
    EXPECT_EQ(Shown(strip->passedLevelIndicators), (std::vector<int>{0, 1}));
    EXPECT_TRUE(Shown(strip->currentLevelIndicators).empty());
    ui.Seconds(0.14);
    EXPECT_EQ(Shown(strip->currentLevelIndicators), std::vector<int>{2});
    ui.Seconds(3.0);
    // Week 28 (slot 14) offers a special level, but the last slot stays hidden.
    EXPECT_EQ(Shown(strip->specialLevelIndicators), std::vector<int>{3});
    ASSERT_EQ(strip->specialLevelIndicators.size(), 15u);
}

TEST_F(TrimesterStrip, AfterChildbirthItShowsItsOwnPictures) {
    // 43 / 14 gives trimester 3, which begins at 3 * 14 = 42. From here the pictures come from
    // their own fields and not from the arrays by trimester.
    Open(43);
    EXPECT_EQ(strip->trimester(), 3);
    EXPECT_EQ(strip->firstWeek(), 42);
    EXPECT_EQ(strip->startPointImage->sprite, strip->afterChildbirthStartSprite);
    EXPECT_EQ(strip->endPointImage->sprite, strip->afterChildbirthEndSprite);
    ui.Seconds(0.3);
    EXPECT_EQ(Shown(strip->passedLevelIndicators), std::vector<int>{0});
    EXPECT_EQ(Shown(strip->currentLevelIndicators), std::vector<int>{1});
}

TEST_F(TrimesterStrip, TheStartScreenHidesThePlayHudAndOffersTheSettings) {
    // Shown first, so that the start screen has something to hide.
    ui.hud->ShowBarsPanel();
    ui.hud->ShowCoinsPanel();
    ui.hud->ShowProgressBarPanel();
    Open(0);
    EXPECT_TRUE(ui.Shown("StartPanel"));
    EXPECT_FALSE(ui.Shown("Bars"));
    EXPECT_FALSE(ui.Shown("CoinsPanel"));
    EXPECT_FALSE(ui.Shown("ProgressBar"));
    EXPECT_TRUE(ui.Shown("ShowSettingsPanelButton"));
    EXPECT_TRUE(UIManager::PanelIsOpen());
    (&ui.Widget<StartPanel>("StartPanel"))->HidePanel();
    EXPECT_FALSE(ui.Shown("StartPanel"));
    EXPECT_FALSE(ui.Shown("ShowSettingsPanelButton"));
    EXPECT_FALSE(UIManager::PanelIsOpen());
}

TEST(SpecialLevelTitles, KnownNamesAreTranslatedExactlyAndOthersShownAsTheyAre) {
    HudFixture ui;
    // In this language the translation differs from the key, so a title passed through
    // untranslated cannot be taken for a translated one.
    LocalizationDatabase::SetGlobalLanguageNum(1);
    struct Case {
        const char* name;
        std::string shown;
    } cases[] = {
        {"Flirt", LocalizationDatabase::FLIRT()},
        {"flirt", "flirt"},
        {"Kick Shana out of your house", LocalizationDatabase::KICKSHANAOUT()},
        {"Help Conrad find Jim.", LocalizationDatabase::HELPCONRADFINDJIM()},
        {"Help Conrad find Jim", "Help Conrad find Jim"},
        {"Lullanox!", LocalizationDatabase::LULLANOXSPECIAL()},
    };
    // The match is exact: a small first letter or a missing full stop is enough to leave the name
    // as it is.
    for (const Case& c : cases) EXPECT_EQ(SpecialLevelOfferPanel::LevelTitle(c.name), c.shown) << c.name;
    EXPECT_NE(LocalizationDatabase::FLIRT(), "Flirt");  // the Japanese text, not the key
}

TEST(BabyName, TheButtonFollowsTheInputAndTheGenderLineTheStoredGender) {
    HudFixture ui;
    BabyNamePanel& panel = *(&ui.Widget<BabyNamePanel>("BabyNamePanel"));
    ui.data().babyGender = 1;
    ui.hud->ShowBabyNamePanel();
    EXPECT_EQ(panel.genderText->text, LocalizationDatabase::ITSABOY());
    EXPECT_EQ(panel.genderImage->sprite, panel.genderSprites[1]);
    // No name has been typed yet, and the button follows every later change of the text, including
    // back to empty.
    EXPECT_FALSE(panel.okButton->interactable);
    EXPECT_EQ(panel.textAreaPivot(), glm::vec2(0.5f, 0.3f));
    panel.inputFieldText->SetText("M");
    EXPECT_TRUE(panel.okButton->interactable);
    panel.inputFieldText->SetText("");
    EXPECT_FALSE(panel.okButton->interactable);
    panel.CaretMoveUp();
    EXPECT_EQ(panel.textAreaPivot(), glm::vec2(0.5f, 0.5f));
    // Only 1 means a boy. Other values fall back to the girl's line and picture 0, so a stored -1
    // is not used as an index.
    for (int gender : {0, -1, 2}) {
        ui.data().babyGender = gender;
        ui.hud->ShowBabyNamePanel();
        EXPECT_EQ(panel.genderText->text, LocalizationDatabase::ITSAGIRL()) << gender;
        EXPECT_EQ(panel.genderImage->sprite, panel.genderSprites[0]) << gender;
    }
}

TEST(BabyName, TheCaretAreaMovesUpByAFifthOfItsHeightWhenItMovesDown) {
    HudFixture ui;
    BabyNamePanel& panel = *(&ui.Widget<BabyNamePanel>("BabyNamePanel"));
    auto* area = panel.inputFieldText->sceneObject().GetChild(0)->GetComponent<UiRect>();
    panel.CaretMoveUp();
    // Copied before the move, since the same area is measured again afterwards.
    Rect centred = area->CanvasRect();
    panel.CaretMoveDown();
    Rect moved = area->CanvasRect();
    EXPECT_FLOAT_EQ(moved.height, centred.height);
    // The pivot goes from 0.5 to 0.3 while the size stays, which shifts the area by 0.2 of its
    // height; a smaller y is higher up.
    EXPECT_FLOAT_EQ(centred.y - moved.y, 0.2f * centred.height);
}

TEST(WeekRewardTitle, TheWeekJustCompletedReplacesEveryAt) {
    HudFixture ui;
    ui.data().currentWeek = 4;
    ui.hud->ShowWeekRewardPanel();
    std::string expected = LocalizationDatabase::WEEKCOMPLETE();
    // Needed before the replacement, because replace throws when given npos as its position.
    ASSERT_NE(expected.find('@'), std::string::npos);
    expected.replace(expected.find('@'), 1, "5");
    EXPECT_EQ(ui.Widget<TextLabel>("WeekText").text, expected);
}

TEST(SettingsPanelLanguage, NamesEachLanguageInItsOwnWords) {
    HudFixture ui;
    struct Case {
        int index;
        std::string name;
    } cases[] = {{0, "ENGLISH"}, {3, "简体中文"}, {4, "中國傳統的"}, {9, ""}, {-1, ""}};
    // Indexes outside the list, such as 9 and -1, give an empty name.
    for (const Case& c : cases) EXPECT_EQ(SettingsPanel::GetLanguageName(c.index), c.name) << c.index;
    LocalizationDatabase::SetGlobalLanguageNum(8);
    EXPECT_EQ(SettingsPanel::GetLanguageName(8), LocalizationDatabase::KOREAN());
    EXPECT_EQ(SettingsPanel::GetLanguageName(8), "한국어");
}

TEST(SettingsPanelLanguage, TheArrowsStepWithWrapAroundAndTheLabelFollows) {
    HudFixture ui;
    // 8 is the last language, so the next step wraps to 0 and the step back from 0 returns to 8.
    LocalizationDatabase::SetGlobalLanguageNum(8);
    ui.hud->ShowSettingsPanel();
    ASSERT_TRUE(ui.Tap("NextLanguageButton"));
    EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), 0);
    EXPECT_EQ(ui.Widget<TextLabel>("CurrentLanguage").text, "ENGLISH");
    ASSERT_TRUE(ui.Tap("PrevLanguageButton"));
    EXPECT_EQ(LocalizationDatabase::GlobalLanguageNum(), 8);
    EXPECT_EQ(ui.Widget<TextLabel>("CurrentLanguage").text, "한국어");
}

TEST(SettingsPanelRateUs, OffersTheRatingOnlyUntilOneWasSent) {
    HudFixture ui;
    ui.hud->ShowSettingsPanel();
    EXPECT_TRUE(ui.Widget<Button>("RateUsOpenPanelButton").interactable);
    ASSERT_TRUE(ui.Tap("RateUsOpenPanelButton"));
    EXPECT_FALSE(ui.Shown("SettingsPanel"));
    EXPECT_TRUE(ui.Shown("RateUsPanel"));
    // Writes the mark that sending leaves. The panel reads it on opening, so it has to be shown
    // again.
    ui.store().SetInt("RatedUs", 1);
    ui.hud->ShowSettingsPanel();
    // The button stays in view after a rating and only stops taking taps.
    EXPECT_TRUE(ui.Find("RateUsOpenPanelButton").activeInHierarchy());
    EXPECT_FALSE(ui.Widget<Button>("RateUsOpenPanelButton").interactable);
}

TEST(SettingsPanelClose, TheCloseButtonHidesIt) {
    HudFixture ui;
    ui.hud->ShowSettingsPanel();
    ASSERT_TRUE(ui.Tap("CloseSettingsPanelButton"));
    EXPECT_FALSE(ui.Shown("SettingsPanel"));
    // The panel's own open flag must agree with its scene object.
    EXPECT_FALSE(SettingsPanel::Instance()->isOpen());
}

}  // namespace

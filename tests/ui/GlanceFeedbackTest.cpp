// What the player reads at a glance: each bar's change, the cause of a game
// over, the note when a video pays nothing, the coin counter over a landing
// reward, the fade between days and the bonus chain's length.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsManager.h"
#include "game/GameRules.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"
#include "ui/DayFade.h"
#include "ui/GameOverPanel.h"
#include "ui/HudFixture.h"
#include "ui/StatBarFeedback.h"
#include "ui/Toast.h"

namespace {

// Each bar floats its own change and glows its direction; a reset (a new week, a load) shows nothing.
TEST(StatBarFeedback, EachChangeFloatsItsSignedTextAndGlowsItsDirection) {
    HudFixture ui;
    struct Case {
        int bar, change;
        bool reset;
        const char* delta;  // the bar's text afterwards
        const char* glow;
    } cases[] = {
        {0, 20, false, "+20", "gain"},  // mood: a gain is a gain, whatever the bar's own colour
        {1, -40, false, "-40", "loss"}, {2, 5, false, "+5", "gain"},
        {2, 100, true, "+5", "gain"},  // a reset leaves the last change alone
        {0, 0, false, "", ""},         // an answer that leaves the bar clears what it showed
    };
    for (const Case& c : cases) {
        if (c.bar == 0) ui.hud->UpdateMotherMood(c.change, c.reset);
        if (c.bar == 1) ui.hud->UpdateBabyHealth(c.change, c.reset);
        if (c.bar == 2) ui.hud->UpdateMorality(c.change, c.reset);
        EXPECT_EQ(ui.hud->BarDelta(c.bar), c.delta) << c.bar << " " << c.change;
        EXPECT_EQ(ui.hud->BarGlow(c.bar), c.glow) << c.bar << " " << c.change;
    }
    EXPECT_EQ(StatBarFeedback::DeltaText(-3), "-3");
    EXPECT_EQ(StatBarFeedback::DeltaText(12), "+12");
}

TEST(StatBarFeedback, TheChipRisesFadesAndGoesWhileTheGlowPassesFirst) {
    HudFixture ui;
    ui.Seconds(0.1);
    SceneObject& chip = ui.Find("BabyHealthDelta");
    Image& glow = ui.Widget<Image>("BabyHealthGlow");
    EXPECT_FALSE(chip.activeSelf()) << "nothing floats before a change";
    EXPECT_FALSE(glow.enabled()) << "and nothing glows";
    float restY = chip.GetComponent<UiRect>()->offsetMin.y;

    ui.hud->UpdateBabyHealth(-40, false);
    EXPECT_TRUE(chip.activeSelf());
    EXPECT_EQ(ui.Widget<TextLabel>("BabyHealthDeltaText").text, "-40");
    EXPECT_EQ(glow.color, glm::vec4(glm::vec3(Palette::loss), glow.color.w)) << "the loss colour";
    ui.Seconds(0.3);
    EXPECT_GT(glow.color.w, 0.5f) << "the glow at its height";
    EXPECT_LT(chip.GetComponent<UiRect>()->offsetMin.y, restY - 20.0f) << "the chip rises";
    EXPECT_FLOAT_EQ(ui.Widget<TextLabel>("BabyHealthDeltaText").color.w, 1.0f);
    ui.Seconds(0.4);
    EXPECT_EQ(ui.hud->BarGlow(1), "") << "the glow has passed";
    EXPECT_FALSE(glow.enabled());
    EXPECT_TRUE(chip.activeSelf()) << "the chip still floats";
    ui.Seconds(0.3);
    EXPECT_LT(ui.Widget<TextLabel>("BabyHealthDeltaText").color.w, 1.0f) << "and fades";
    ui.Seconds(0.4);
    EXPECT_FALSE(chip.activeSelf()) << "gone after its float";
    EXPECT_FLOAT_EQ(chip.GetComponent<UiRect>()->offsetMin.y, restY) << "back at rest for the next change";
    EXPECT_EQ(ui.hud->BarDelta(1), "-40") << "the last change stays readable to a tester";

    // The mood bar's gain glows the gain colour, not a grey mix.
    ui.hud->UpdateMotherMood(15, false);
    Image& moodGlow = ui.Widget<Image>("MotherMoodGlow");
    EXPECT_EQ(glm::vec3(moodGlow.color), glm::vec3(Palette::gain));
}

// Money floats its changes into the coin counter, whatever the progression; a silent change does not.
TEST(StatBarFeedback, AMoneyChangeFloatsIntoTheCoinCounter) {
    HudFixture ui;
    struct Case {
        int value;
        float multi;
        bool animate;
        const char* delta;
    } cases[] = {
        {25, 1, true, "+25"}, {-40, 1, true, "-40"}, {100, 3, true, "+300"},
        {0, 1, true, "+300"}, {7, 1, false, "+300"},
    };
    for (const Case& c : cases) {
        ui.data().AddMoney(c.value, c.multi, c.animate, false);
        EXPECT_EQ(ui.hud->moneyDelta(), c.delta) << c.value << " x" << c.multi;
    }
    EXPECT_TRUE(ui.Find("MoneyDelta").activeSelf());
    EXPECT_TRUE(ui.Find("MoneyDelta").IsDescendantOf(ui.Find("CoinsPanel"))) << "it rises with the counter";
    ui.Seconds(StatBarFeedback::kFloatSeconds + 0.1);
    EXPECT_FALSE(ui.Find("MoneyDelta").activeSelf());
}

// The game-over window names the bar that ran out, in the player's language.
TEST(GameOverCause, NamesEachBarThatRanOutInOrder) {
    HudFixture ui;
    struct Case {
        GameRules::Stats stats;
        const char* english;
    } cases[] = {
        {{0, 100, 100}, "Mother's mood ran out"},
        {{100, -20, 100}, "Baby's health ran out"},
        {{100, 100, 0}, "Morality ran out"},
        {{0, 50, 0}, "Mother's mood ran out\nMorality ran out"},
        {{100, 100, 100}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GameOverPanel::CauseText(c.stats), c.english);
    LocalizationDatabase::SetGlobalLanguageNum(6);
    EXPECT_EQ(GameOverPanel::CauseText({100, 0, 100}), "Babys Gesundheit ist aufgebraucht");
    LocalizationDatabase::SetGlobalLanguageNum(1);
    EXPECT_EQ(GameOverPanel::CauseText({100, 100, 0}), "モラルがゼロになった");
}

TEST(GameOverCause, TheWindowShowsTheCauseWithTheBarsIcon) {
    HudFixture ui;
    ui.data().currentMotherMood = 60;
    ui.data().currentBabyHealth = 0;
    ui.hud->ShowGameOverPanel();
    EXPECT_EQ(ui.Widget<TextLabel>("GameOverPanel/CauseText").text, "Baby's health ran out");
    Image& icon = ui.Widget<Image>("GameOverPanel/BrokenHeartIcon");
    EXPECT_EQ(icon.sprite, "icons/baby_bottle");
    EXPECT_EQ(icon.color, Palette::mint) << "the baby-health bar's colour";
}

// A video that pays nothing says why, in the player's language, for a while, then the note fades.
TEST(VideoNote, EachMissSaysWhyAndFadesAfterAWhile) {
    HudFixture ui;
    struct Case {
        RewardMiss miss;
        int language;
        const char* text;
    } cases[] = {
        {RewardMiss::NotReady, 0, "No video right now. Try again soon!"},
        {RewardMiss::FailedToShow, 0, "The video didn't play. No reward this time."},
        {RewardMiss::ClosedEarly, 0, "Video closed early. Watch to the end for the reward."},
        {RewardMiss::ClosedEarly, 5, "Vidéo fermée trop tôt. Regarde-la jusqu'au bout pour la récompense."},
        {RewardMiss::NotReady, 8, "지금은 영상이 없어요. 잠시 후 다시 시도해 주세요!"},
    };
    for (const Case& c : cases) {
        LocalizationDatabase::SetGlobalLanguageNum(c.language);
        AdsManager::rewardMissed().Invoke(c.miss);
        EXPECT_EQ(ui.hud->toastText(), c.text);
        EXPECT_TRUE(ui.hud->toastShowing());
        EXPECT_TRUE(ui.Shown("Toast"));
        EXPECT_EQ(ui.Widget<TextLabel>("ToastText").text, c.text);
        ui.Seconds(Toast::kSeconds + 0.1);
        EXPECT_FALSE(ui.hud->toastShowing());
        EXPECT_FALSE(ui.Shown("Toast"));
        EXPECT_EQ(ui.hud->toastText(), c.text) << "the last note stays readable";
    }
    // The note never takes a press: what is under it stays playable.
    EXPECT_FALSE(ui.Widget<Image>("Toast").raycastTarget);
}

TEST(VideoNote, ANoteStaysItsWhileWithTheGameClockStopped) {
    HudFixture ui;
    ui.test.engine->clock().clockSpeed = 0.0f;
    ui.hud->ShowToast("Hello");
    ui.Seconds(Toast::kSeconds + 0.1);
    EXPECT_FALSE(ui.hud->toastShowing());
}

// The coin counter draws over every window while a reward lands, then goes back to its place.
TEST(CoinsOnTop, TheCounterRisesOverTheWindowsUntilTheRewardHasLanded) {
    HudFixture ui;
    SceneObject& coins = ui.Find("CoinsPanel");
    SceneObject& window = ui.Find("WeekRewardPanel");
    int home = coins.SiblingIndex();
    ASSERT_LT(home, window.SiblingIndex()) << "at rest the windows cover the counter";
    ui.hud->ShowCoinsPanel();
    ui.hud->KeepCoinsOnTop();
    EXPECT_TRUE(ui.hud->coinsOnTop());
    ui.hud->HideCoinsPanel();  // the next week's start screen opens at once
    EXPECT_TRUE(ui.Shown("CoinsPanel")) << "the counter stays while the coins land";
    EXPECT_GT(coins.SiblingIndex(), window.SiblingIndex());
    EXPECT_GT(coins.SiblingIndex(), ui.Find("Toast").SiblingIndex()) << "over everything of the HUD";
    ui.Seconds(0.5);
    ui.hud->KeepCoinsOnTop();  // a second reward while the first lands keeps the first's place to return to
    ui.Seconds(UIManager::kCoinsOnTopSeconds - 0.2);
    EXPECT_TRUE(ui.hud->coinsOnTop()) << "the second reward holds it up";
    ui.Seconds(0.4);
    EXPECT_FALSE(ui.hud->coinsOnTop());
    EXPECT_EQ(coins.SiblingIndex(), home);
    EXPECT_FALSE(ui.Shown("CoinsPanel")) << "then the start screen's hide applies";
    ui.hud->KeepCoinsOnTop();  // a reward on a screen without the counter shows it for its landing
    EXPECT_TRUE(ui.Shown("CoinsPanel"));
}

// A new level fades in from dusk over the scene; the first one, behind the loading screen, does not.
TEST(DayFade, EachNewLevelFadesInOnceAndTheFirstDoesNot) {
    HudFixture ui;
    LevelManager::Get().CreateLevel(0);
    ui.Seconds(0.2);
    EXPECT_EQ(ui.hud->dayFadeCount(), 0) << "the level seen first";
    EXPECT_FLOAT_EQ(ui.hud->dayFadeAlpha(), 0.0f);
    EXPECT_FALSE(ui.Widget<Image>("DayFade").enabled()) << "nothing drawn while idle";

    LevelManager::Get().CreateLevel(0);
    ui.test.Frames(1);
    EXPECT_EQ(ui.hud->dayFadeCount(), 1);
    EXPECT_FLOAT_EQ(ui.hud->dayFadeAlpha(), 1.0f) << "the cut is covered";
    EXPECT_TRUE(ui.Widget<Image>("DayFade").enabled());
    ui.Seconds(DayFade::kHoldSeconds + DayFade::kFadeSeconds / 2);
    EXPECT_GT(ui.hud->dayFadeAlpha(), 0.2f);
    EXPECT_LT(ui.hud->dayFadeAlpha(), 0.8f);
    ui.Seconds(DayFade::kFadeSeconds);
    EXPECT_FLOAT_EQ(ui.hud->dayFadeAlpha(), 0.0f);
    EXPECT_FALSE(ui.Widget<Image>("DayFade").enabled());
    EXPECT_EQ(ui.Find("DayFade").SiblingIndex(), 0) << "under every widget of the HUD";
    EXPECT_FALSE(ui.Widget<Image>("DayFade").raycastTarget);
}

// A bonus template as the chain reads it: its flag and the level after it.
void AddChainTemplate(HudFixture& ui, const std::string& path, bool bonus, const std::string& next) {
    ui.test.engine->templates().Add(
        path,
        {{"name", path},
         {"root",
          {{"name", "Level"}, {"components", {{{"type", "Level"}, {"isBonusLevel", bonus}, {"nextLevel", next}}}}}}});
}

TEST(BonusChainLength, CountsTheBonusLevelsUpToTheFirstRegularOne) {
    HudFixture ui;
    AddChainTemplate(ui, "Chain/A", true, "Chain/B");
    AddChainTemplate(ui, "Chain/B", true, "Chain/Back");
    AddChainTemplate(ui, "Chain/Back", false, "");
    AddChainTemplate(ui, "Chain/Single", true, "Chain/Missing");
    AddChainTemplate(ui, "Chain/Loop", true, "Chain/Loop");
    struct Case {
        const char* first;
        int length;
    } cases[] = {
        {"Chain/A", 2},       {"Chain/B", 1}, {"Chain/Back", 0},  {"Chain/Single", 1},
        {"Chain/Missing", 0}, {"", 0},        {"Chain/Loop", 64},  // a chain that leads back into itself still has an
                                                                   // end
    };
    for (const Case& c : cases) EXPECT_EQ(LevelManager::BonusChainLength(c.first), c.length) << c.first;
}

}  // namespace

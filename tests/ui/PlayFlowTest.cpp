/*
 * Plays whole days through the script runner and checks how the story's windows open, pay and hand
 * over to the next day. The stored values given to PlayFixture choose the day and so the window
 * that follows its answer; PlayDay then answers the question and ends the talk. Taps go in by
 * button name, and results are read from the state, the panels' flags and the stored preferences.
 * Videos are moved along by hand with the ads commands, so a button that needs one stays locked
 * until the test loads it.
 */
#include <gtest/gtest.h>

#include "ui/PlayFixture.h"

namespace {

// Day 1 (level 0) answers: the first costs 10 coins, the second costs baby health 40.
constexpr double kStartMoney = 100;

// The reason for the refusal matters as much as the refusal: at 0 and 0.9 seconds the button is
// locked, and at 1.1 seconds the lock is gone but the button is hidden. The money is checked again
// at the end to show that the answer was charged once, 100 - 10 = 90.
TEST(AnswerButtons, APressedAnswerIsLockedForOneSecondAndTheQuestionIsOver) {
    PlayFixture play;
    play.Wait(PlayFixture::kQuestionDelay);
    play.Run("tap Option1Button");
    EXPECT_EQ(play.State()["money"], kStartMoney - 10);
    EXPECT_NE(play.Refused("tap Option1Button").find("not interactable"), std::string::npos);
    play.Wait(0.9);
    EXPECT_NE(play.Refused("tap Option1Button").find("not interactable"), std::string::npos);
    play.Wait(0.2);
    // Free again, but the question has made way for the result: no second answer.
    EXPECT_NE(play.Refused("tap Option1Button").find("hidden"), std::string::npos);
    EXPECT_NE(play.Refused("tap Option2Button").find("hidden"), std::string::npos);
    EXPECT_EQ(play.State()["money"], kStartMoney - 10);
}

TEST(AnswerButtons, AnAnswerShowsTheResultAndTheNextButtonEndsTheTalk) {
    PlayFixture play;
    play.Wait(PlayFixture::kQuestionDelay);
    EXPECT_TRUE(play.FlagSet("QuestionPanel"));
    play.Run("tap Option1Button");
    EXPECT_FALSE(play.FlagSet("QuestionPanel"));
    EXPECT_TRUE(play.FlagSet("ResultPanel"));
    EXPECT_EQ(play.Pref("progressCounter"), 1);
    // Read before the tap, since earlier steps may have vibrated too; only the difference of one
    // belongs to the next button.
    int vibrations = play.State()["haptics"]["vibrate"];
    play.Run("tap NextLevelButton");
    EXPECT_FALSE(play.FlagSet("ResultPanel"));
    EXPECT_EQ(play.State()["currentLevel"], 1);
    EXPECT_EQ(play.State()["haptics"]["vibrate"], vibrations + 1);
}

// The last day of the first week (level 2), with its week-reward window open.
class WeekReward : public ::testing::Test {
protected:
    // The money is read after the answer has been paid for, so the tests below measure the reward
    // alone. Without the window open they would mean nothing, hence the fatal assertion.
    void SetUp() override {
        play.PlayDay(1);
        ASSERT_TRUE(play.FlagSet("WeekRewardPanel"));
        moneyBefore = play.State()["money"];
    }
    PlayFixture play{{{"currentLevel", 2}}};
    double moneyBefore = 0;
};

// The video amount is three times the plain one, 3 x 100 = 300. While the window is open the bars
// are away and the state reports an open panel.
TEST_F(WeekReward, ShowsThePlainAndTheMultipliedAmountAndTheWeek) {
    EXPECT_NE(play.State()["openPanels"].dump().find("WeekRewardPanel"), std::string::npos);
    play.Run("expect text WeekRewardPanel/RewardText 100");
    play.Run("expect text WeekRewardPanel/AdsRewardText 300");
    EXPECT_FALSE(play.FlagSet("Bars"));
    EXPECT_FALSE(play.FlagSet("ProgressBar"));
    EXPECT_EQ(play.State()["panelIsOpen"], true);
}

TEST_F(WeekReward, ThePlainRewardPaysOnceAndTheNextWeekStarts) {
    play.Run("tap RewardButton");
    EXPECT_EQ(play.State()["money"], moneyBefore + 100);
    EXPECT_FALSE(play.FlagSet("WeekRewardPanel"));
    EXPECT_EQ(play.State()["currentLevel"], 3);
    EXPECT_TRUE(play.FlagSet("StartPanel"));
    // Pref returns -999 for a key that is not stored, so 0 shows that the counter was really
    // written back for the new week.
    EXPECT_EQ(play.Pref("progressCounter"), 0);
}

TEST_F(WeekReward, TheAdButtonsWaitForAReadyVideo) {
    EXPECT_NE(play.Refused("tap AdsRewardButton").find("not interactable"), std::string::npos);
    // Refused itself reports a failure if the tap goes through, so the returned reason can be
    // ignored.
    play.Refused("tap AdsRestartButton");
    play.Run("ads loaded");
    // Gives the game a moment to notice the loaded video before the button is tapped.
    play.Wait(0.1);
    play.Run("tap AdsRewardButton");
    EXPECT_EQ(play.State()["adShowing"], true);
}

// The tap only starts the video: the clock stands still and the money is unchanged. The 300 coins,
// the closing of the window and the step to level 3 come with the reward.
TEST_F(WeekReward, TheMultipliedRewardPaysThreeTimesAfterTheAdReward) {
    play.Run("ads loaded");
    play.Wait(0.1);
    play.Run("tap AdsRewardButton");
    EXPECT_EQ(play.State()["clockSpeed"], 0.0);
    EXPECT_EQ(play.State()["money"], moneyBefore);
    play.Run("ads reward");
    play.Wait(0.1);
    EXPECT_EQ(play.State()["money"], moneyBefore + 300);
    EXPECT_FALSE(play.FlagSet("WeekRewardPanel"));
    EXPECT_EQ(play.State()["currentLevel"], 3);
}

// Closing the video early leaves the window open on level 2 with the money as it was, so the
// player can still choose.
TEST_F(WeekReward, AnAdClosedWithoutItsRewardChangesNothing) {
    play.Run("ads loaded");
    play.Wait(0.1);
    play.Run("tap AdsRewardButton");
    play.Run("ads close");
    play.Wait(0.1);
    EXPECT_EQ(play.State()["money"], moneyBefore);
    EXPECT_TRUE(play.FlagSet("WeekRewardPanel"));
    EXPECT_EQ(play.State()["currentLevel"], 2);
}

// Going back from level 2 to level 0 resets the day and the progress counter but not the money:
// neither a reward is paid nor are the week's costs returned.
TEST_F(WeekReward, RestartingTheWeekAfterTheAdBringsBackTheBarsAndTheFirstDay) {
    play.Run("ads loaded");
    play.Wait(0.1);
    play.Run("tap AdsRestartButton");
    play.Run("ads reward");
    play.Wait(0.1);
    EXPECT_FALSE(play.FlagSet("WeekRewardPanel"));
    EXPECT_TRUE(play.FlagSet("Bars"));
    EXPECT_TRUE(play.FlagSet("ProgressBar"));
    EXPECT_EQ(play.State()["currentLevel"], 0);
    EXPECT_EQ(play.State()["money"], moneyBefore);
    EXPECT_EQ(play.Pref("progressCounter"), 0);
}

// Day 1 with baby health at 30: the second answer (-40) ends in a game over.
class GameOver : public ::testing::Test {
protected:
    // Health goes from 30 by -40 to below zero, which ends the game. The short wait lets the
    // window open after the talk has ended.
    void SetUp() override {
        play.PlayDay(2);
        play.Wait(0.1);
        ASSERT_TRUE(play.FlagSet("GameOverPanel"));
    }
    PlayFixture play{{{"babyHealth", 30}}};
};

// Skipping has two steps: the tap starts the video and the reward does the work, refilling health
// to 100 and moving from level 0 to 1.
TEST_F(GameOver, ReplayAndSkipStayDisabledWhileNoVideoIsReady) {
    EXPECT_NE(play.Refused("tap RestartLevelButton").find("not interactable"), std::string::npos);
    EXPECT_NE(play.Refused("tap SkipLevelButton").find("not interactable"), std::string::npos);
    play.Run("ads loaded");
    play.Wait(0.1);
    play.Run("tap SkipLevelButton");
    EXPECT_TRUE(play.FlagSet("GameOverPanel"));  // until the reward arrives
    play.Run("ads reward");
    play.Wait(0.1);
    EXPECT_FALSE(play.FlagSet("GameOverPanel"));
    EXPECT_EQ(play.State()["babyHealth"], 100);
    EXPECT_EQ(play.State()["currentLevel"], 1);
}

// No video is loaded here, which shows that this way out needs none. The second tap meets the same
// one-second lock as the answers, and 1.1 seconds later the lock has run out.
TEST_F(GameOver, RestartWeekWorksWithoutAVideoAndOnlyOnceASecond) {
    play.Run("tap RestartWeekButton");
    EXPECT_NE(play.Refused("tap RestartWeekButton").find("not interactable"), std::string::npos);
    EXPECT_FALSE(play.FlagSet("GameOverPanel"));
    EXPECT_EQ(play.State()["babyHealth"], 100);
    EXPECT_EQ(play.State()["currentLevel"], 0);
    play.Wait(1.1);
    play.Run("expect active RestartWeekButton");
}

// The rollback returns the answer's full cost to the clamped value, so the player ends with 40
// rather than the 30 the day began with. The counter also goes back, and the same level is played
// again.
TEST_F(GameOver, ReplayAfterTheAdRollsTheAnswerBack) {
    play.Run("ads loaded");
    play.Wait(0.1);
    play.Run("tap RestartLevelButton");
    play.Run("ads reward");
    play.Wait(0.1);
    EXPECT_FALSE(play.FlagSet("GameOverPanel"));
    EXPECT_EQ(play.State()["babyHealth"], 40);  // 0 after the clamp, +40 rolled back
    EXPECT_EQ(play.Pref("progressCounter"), 0);
    EXPECT_EQ(play.State()["currentLevel"], 0);
}

// Level 3 opens week 1, because levels 0 to 2 fill the week before. The first wait is long enough
// for a question to appear, so its absence shows that the start panel holds it back. The delay
// then has to pass again after the button is tapped.
TEST(StartPanel, TheFirstDayOfAWeekWaitsForThePlayButtonThenAsksWithThreeAnswers) {
    PlayFixture play{{{"currentLevel", 3}, {"currentWeek", 1}}};
    play.Wait(PlayFixture::kQuestionDelay);
    EXPECT_TRUE(play.FlagSet("StartPanel"));
    EXPECT_FALSE(play.FlagSet("Bars"));
    EXPECT_FALSE(play.FlagSet("QuestionPanel"));
    play.Run("tap StartButton");
    EXPECT_FALSE(play.FlagSet("StartPanel"));
    EXPECT_TRUE(play.FlagSet("Bars"));
    EXPECT_TRUE(play.FlagSet("CoinsPanel"));
    EXPECT_FALSE(play.FlagSet("ShowSettingsPanelButton"));
    play.Wait(PlayFixture::kQuestionDelay);
    // Day 4 has a rewarded answer: the three-answer layout.
    EXPECT_TRUE(play.FlagSet("QuestionPanel", "IsShowX3"));
    play.Run("expect active OptionRVButton");
    play.Run("tap OptionRVButton");
    EXPECT_TRUE(play.FlagSet("ResultPanel"));
    EXPECT_FALSE(play.FlagSet("QuestionPanel", "IsShowX3"));
}

// Level 4 (the second day of week 1) ends with the offer of a special level.
class SpecialOffer : public ::testing::Test {
protected:
    // The money is read after the answer's cost, so the later checks see only what the offer
    // itself adds.
    void SetUp() override {
        play.PlayDay(1);
        ASSERT_TRUE(play.FlagSet("SpecialLevelOfferPanel"));
        moneyBefore = play.State()["money"];
    }
    PlayFixture play{{{"currentLevel", 4}, {"currentWeek", 1}}};
    double moneyBefore = 0;
};

TEST_F(SpecialOffer, NamesTheLevelAndTheCoinsThatComeWithIt) {
    play.Run("expect text SpecialLevelOfferPanel/LevelNameText Kick Shana out of your house");
    play.Run("expect text SpecialLevelOfferPanel/AdsRewardText +300");
    play.Run("expect text SpecialLevelOfferPanel/InfoText UNLOCK A SPECIAL SCENE!");
    play.Wait(0.1);
    // Run reports a failure if the button is locked, so this tap is the check; no video has been
    // loaded.
    play.Run("tap StartSpecialLevelButton");  // interactable without a video
}

// The chain runs beside the normal days: the level stays at 4 while the bonus flag is on and the
// bonus bar replaces the usual one. The 300 coins are paid on the tap.
TEST_F(SpecialOffer, TakingItPaysTheCoinsAndStartsTheChain) {
    play.Run("tap StartSpecialLevelButton");
    EXPECT_EQ(play.State()["money"], moneyBefore + 300);
    EXPECT_FALSE(play.FlagSet("SpecialLevelOfferPanel"));
    EXPECT_EQ(play.State()["isBonusLevels"], true);
    EXPECT_TRUE(play.FlagSet("ProgressBarBonus"));
    EXPECT_FALSE(play.FlagSet("ProgressBar"));
    EXPECT_EQ(play.State()["currentLevel"], 4);
    play.Run("expect inactive BonusProgressLevels0");
}

TEST_F(SpecialOffer, DecliningGoesOnToTheNextDay) {
    // The panel is part of the path because the gift offer has a button of the same name.
    play.Run("tap SpecialLevelOfferPanel/NoThanksButton");
    EXPECT_FALSE(play.FlagSet("SpecialLevelOfferPanel"));
    EXPECT_EQ(play.State()["money"], moneyBefore);
    EXPECT_EQ(play.State()["currentLevel"], 5);
    EXPECT_EQ(play.State()["isBonusLevels"], false);
}

// The button stays locked while the field is empty and opens once a name is typed. The tap writes
// the name to the store and to the running state, marks the chapter as done and goes on from level
// 125 to 126.
TEST(BabyNameWindow, TheNameIsStoredAndUsedFromTheNextDayOn) {
    PlayFixture play{{{"currentLevel", 125}, {"currentWeek", 41}}};
    play.PlayDay(1);
    ASSERT_TRUE(play.FlagSet("BabyNamePanel"));
    EXPECT_NE(play.Refused("tap OkButton").find("not interactable"), std::string::npos);
    play.Run("type InputFieldText Mia");
    int success = play.State()["haptics"]["success"];
    play.Run("tap OkButton");
    EXPECT_FALSE(play.FlagSet("BabyNamePanel"));
    EXPECT_EQ(play.app->engine().preferences().GetString("babyName"), "Mia");
    EXPECT_EQ(play.State()["babyName"], "Mia");
    EXPECT_EQ(play.Pref("Chapter1Done"), 1);
    EXPECT_EQ(play.State()["haptics"]["success"], success + 1);
    EXPECT_EQ(play.State()["currentLevel"], 126);
}

// Level 196 leads to this offer instead of a further day, and accepting it puts the level back to
// 0.
TEST(OfferRestartGameWindow, ItsButtonLetsTheStoryStartAgain) {
    PlayFixture play{{{"currentLevel", 196}, {"currentWeek", 65}}};
    play.PlayDay(1);
    ASSERT_TRUE(play.FlagSet("OfferRestartGamePanel"));
    play.Run("tap RestartGame");
    EXPECT_FALSE(play.FlagSet("OfferRestartGamePanel"));
    EXPECT_EQ(play.State()["currentLevel"], 0);
}

// Level 9 is the first day of its week, so the start button has to be tapped before PlayDay can
// find a question. Two windows are queued after the answer, and the level moves from 9 to 10 only
// when the second one is declined.
TEST(RateUsFromTheQueue, NeverMarksItSeenAndTheQueueGoesOnAtOnce) {
    PlayFixture play{{{"currentLevel", 9}, {"currentWeek", 3}}};
    play.Wait(3.0);  // the loading screen covers the start panel until its bar is full
    play.Run("tap StartButton");
    play.PlayDay(1);
    ASSERT_TRUE(play.FlagSet("RateUsPanel"));
    EXPECT_EQ(play.State()["panelIsOpen"], true);
    play.Run("tap NeverButton");
    EXPECT_EQ(play.Pref("ShowRateUs"), 1);
    EXPECT_EQ(play.Pref("FirstShow"), 2);
    EXPECT_FALSE(play.FlagSet("RateUsPanel"));
    // The queue goes on with the day's gift offer.
    EXPECT_TRUE(play.FlagSet("GiftOfferPanel"));
    play.Run("tap GiftOfferPanel/NoThanksButton");
    EXPECT_EQ(play.State()["currentLevel"], 10);
    EXPECT_EQ(play.State()["panelIsOpen"], false);
    // A further full day goes from 10 to 11 without the rating window, so the stored mark is
    // respected beyond the day it was set.
    play.PlayDay(1);  // closed once: not offered again
    EXPECT_FALSE(play.FlagSet("RateUsPanel"));
    EXPECT_EQ(play.State()["currentLevel"], 11);
}

}  // namespace

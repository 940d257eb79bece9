/*
 * Opens the rating popup, taps its stars and buttons, and checks what is left behind: marks in the
 * preference store, analytics events, the opened store page and the lit stars. The fixture shows
 * the popup before each test, so a test begins with its first tap. The ways out differ in the
 * marks they write, which is why the tests look for absent keys as well as present ones. RateGame
 * is a singleton, so its settings are reached through Instance and not through the fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/desktop/DesktopDeviceInfo.h"
#include "ui/HudFixture.h"
#include "ui/RateGame.h"
#include "ui/StarsPopup.h"

namespace {

// The popup opened from the settings panel, so closing it leaves the window
// queue alone; the store page needs four stars.
class StarsPopupFromSettings : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the popup is shown, because the opening itself logs rateus_show.
        ui.EnableAnalytics();
        RateGame::Instance()->minStarsToSend = 4;
        ui.hud->ShowRateUsPanel(true);
    }
    const std::vector<std::string>& OpenedUrls() {
        return static_cast<DesktopDeviceInfo&>(ui.test.engine->device()).openedUrls();
    }
    bool Sent(const std::string& event) {
        // One local holds the events, so begin and end belong to the same container even if each
        // call returns a new one.
        auto events = ui.Events();
        return std::find(events.begin(), events.end(), event) != events.end();
    }
    int Lit() {
        int lit = 0;
        // Child 0 of each star is its lit picture, so every child of starsHolder must have a child
        // of its own.
        for (const auto& star : (&ui.Widget<StarsPopup>("RateUsPanel"))->starsHolder->children()) lit += star->GetChild(0)->activeSelf() ? 1 : 0;
        return lit;
    }
    HudFixture ui;
};

TEST_F(StarsPopupFromSettings, OpeningRaisesTheOpenFlagAndLogsTheShow) {
    EXPECT_TRUE(ui.Shown("RateUsPanel"));
    EXPECT_TRUE(UIManager::PanelIsOpen());
    EXPECT_TRUE(ui.test.Logged("Set to true UIManager.panelIsOpen? False"));
    EXPECT_TRUE(Sent("rateus_show"));
    EXPECT_EQ(Lit(), 5);
}

TEST_F(StarsPopupFromSettings, ThreeStarsAreSentWithoutTheStorePage) {
    // Star names count from zero: Star_2 is the third star, one short of the four set in SetUp.
    ASSERT_TRUE(ui.Tap("Star_2"));
    EXPECT_EQ(Lit(), 3);
    EXPECT_FALSE((&ui.Widget<StarsPopup>("RateUsPanel"))->opensStorePage());
    ASSERT_TRUE(ui.Tap("Send"));
    EXPECT_EQ(ui.store().GetInt("RatedUs", 0), 1);
    EXPECT_EQ(ui.store().GetInt("FirstShow", 0), 2);
    EXPECT_EQ(ui.store().GetInt("ShowRateUs", 0), 1);
    EXPECT_TRUE(OpenedUrls().empty());
    EXPECT_TRUE(Sent("rateus_3_done"));
    EXPECT_FALSE(ui.Shown("RateUsPanel"));
    EXPECT_FALSE(UIManager::PanelIsOpen());
}

TEST_F(StarsPopupFromSettings, FourStarsOpenTheStorePage) {
    ASSERT_TRUE(ui.Tap("Star_3"));
    ASSERT_TRUE(ui.Tap("Send"));
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(OpenedUrls()[0], "market://details?id=" + RateGame::Instance()->googlePlayBundleID);
    EXPECT_TRUE(Sent("rateus_4_done"));
}

TEST_F(StarsPopupFromSettings, SendingUntouchedStarsSendsFiveAndOpensTheStorePage) {
    ASSERT_TRUE(ui.Tap("Send"));
    EXPECT_TRUE(Sent("rateus_5_done"));
    EXPECT_EQ(OpenedUrls().size(), 1u);
}

TEST_F(StarsPopupFromSettings, NotNowOnlyMarksItSeenAndSkipped) {
    ASSERT_TRUE(ui.Tap("NotNowButton"));
    EXPECT_EQ(ui.store().GetInt("NotNow", 0), 1);
    EXPECT_EQ(ui.store().GetInt("ShowRateUs", 0), 1);
    // HasKey also catches a key written with the value 0, which GetInt with a default of 0 would
    // miss.
    EXPECT_FALSE(ui.store().HasKey("RatedUs"));
    EXPECT_FALSE(ui.store().HasKey("FirstShow"));
    EXPECT_TRUE(Sent("rateus_skip"));
}

TEST_F(StarsPopupFromSettings, NeverSetsTheNeverShowMark) {
    ASSERT_TRUE(ui.Tap("NeverButton"));
    // The same value that sending leaves in FirstShow; only the absent RatedUs tells the two
    // apart.
    EXPECT_EQ(ui.store().GetInt("FirstShow", 0), 2);
    EXPECT_EQ(ui.store().GetInt("ShowRateUs", 0), 1);
    EXPECT_FALSE(ui.store().HasKey("RatedUs"));
}

TEST_F(StarsPopupFromSettings, TheClosedCallbackRunsOnceWhenTheClosingAnimationEnds) {
    int closed = 0;
    RateGame::Instance()->PopupClosed = [&closed] { ++closed; };
    ASSERT_TRUE(ui.Tap("NeverButton"));
    // The tap only starts the closing, so the callback must not have run yet.
    EXPECT_EQ(closed, 0);
    ui.Seconds(0.5);
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(RateGame::Instance()->PopupClosed);
    ui.hud->ShowRateUsPanel(true);
    // The callback was emptied after its first run, so a second closing leaves the count at 1.
    ASSERT_TRUE(ui.Tap("NeverButton"));
    ui.Seconds(0.5);
    EXPECT_EQ(closed, 1);
}

TEST_F(StarsPopupFromSettings, TheChosenStarsStayForTheNextOpening) {
    ASSERT_TRUE(ui.Tap("Star_1"));
    ASSERT_TRUE(ui.Tap("NeverButton"));
    ui.hud->ShowRateUsPanel(true);
    // A first opening lights five, so two lit stars can only come from the earlier tap on Star_1.
    EXPECT_EQ(Lit(), 2);
    EXPECT_EQ((&ui.Widget<StarsPopup>("RateUsPanel"))->stars(), 2);
}

}  // namespace

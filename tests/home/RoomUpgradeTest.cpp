/*
 * Covers the room styles of upgrade mode, from the stored level of one style up to the panel,
 * badge and tutorial the player sees. A style has three groups of items, and its level, from 0 to
 * 3, says how many have been paid for. Selecting a style writes the reached groups into the room's
 * slots, optionally with one group more than the level. Steps are paid with money or with a video,
 * and the cases follow both through balance, level, slots, animation triggers and analytics.
 * Prices, levels and balances are set directly where a case needs a certain starting point.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/base/CacheUtil.h"
#include "home/HomeFixture.h"
#include "home/UpgradeLocationPanel.h"
#include "platform/scene3d/ParticleSystem.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextLabel.h"
#include "ui/UIManager.h"

namespace {

// Positions in the list of locations, not values of RoomEnum: the car is at 3 here, while its enum
// value is 4.
constexpr int kLiving = 0, kBath = 2, kCar = 3;  // location indices

// Reads the item keys stored for the three slots that the styles fill; a missing key comes back as
// an empty text.
std::vector<std::string> Slots(RoomEnum room) {
    std::vector<std::string> values;
    for (const char* slot : {"first", "second", "third"})
        values.push_back(CacheUtil::Get(std::string(RoomName(room)) + slot, std::string()));
    return values;
}

TEST(RoomData, SelectAppliesTheGroupsItsLevelReaches) {
    HomeFixture home;
    RoomData& style = home.Style("Bed_Modern");
    struct Case {
        int level, t;
        std::vector<std::string> slots;  // first, second, third
    };
    // The groups reached are level plus t, capped at three: level 1 with t 1 fills two slots, and
    // level 3 with t 1 still fills three.
    const Case cases[] = {
        {0, 0, {"Bed_A_Start", "Bed_B_Start", "Bed_C_Start"}},
        {0, 1, {"Bed_A_Modern", "Bed_B_Start", "Bed_C_Start"}},
        {1, 1, {"Bed_A_Modern", "Bed_B_Modern", "Bed_C_Start"}},
        {2, 0, {"Bed_A_Modern", "Bed_B_Modern", "Bed_C_Start"}},
        {3, 0, {"Bed_A_Modern", "Bed_B_Modern", "Bed_C_Modern"}},
        {3, 1, {"Bed_A_Modern", "Bed_B_Modern", "Bed_C_Modern"}},
    };
    for (const Case& c : cases) {
        // Undoes the case before: start items go back into the slots and the record of which style
        // fills each group is cleared. Otherwise a slot this case does not reach could keep an
        // earlier value.
        for (const char* slot : {"Bed_A_Start", "Bed_B_Start", "Bed_C_Start"}) home.Item(slot).Select();
        for (int g = 1; g <= 3; ++g) style.SetRoomSlot(g, "");
        style.SetStyleLevel(c.level);
        style.Select(c.t);
        EXPECT_EQ(Slots(RoomEnum::Bed), c.slots) << "level " << c.level << ", t " << c.t;
        int groups = std::min(c.level + c.t, 3);
        for (int g = 1; g <= 3; ++g) EXPECT_EQ(style.RoomSlot(g), g <= groups ? "Bed_Modern" : "") << g;
    }
    // Another style's items stay where this style's groups do not reach.
    style.SetStyleLevel(1);
    // Classic at level 3 takes all three slots first. Modern at level 1 then wins back only the
    // first, which leaves a mixed room.
    home.Style("Bed_Classic").SetStyleLevel(3);
    home.Style("Bed_Classic").Select(0);
    style.Select(0);
    EXPECT_EQ(Slots(RoomEnum::Bed), (std::vector<std::string>{"Bed_A_Modern", "Bed_B_Classic", "Bed_C_Classic"}));
}

// A saved style level at the edge of int once overflowed the sum of levels
// when the style was chosen; a negative one read before the first price.
TEST(RoomData, ASavedLevelOutsideTheUpgradesReadsWithinThem) {
    HomeFixture home;
    RoomData& style = home.Style("Bed_Modern");
    // Levels are read within 0..3 whatever was saved, so choosing with t 1 adds at most 3 + 1.
    const std::pair<int, int> cases[] = {{INT_MAX, 3}, {4, 3}, {-1, 0}, {INT_MIN, 0}};
    for (const auto& [saved, read] : cases) {
        CacheUtil::Set("RoomUpgradeLevel_Bed_Modern", saved);
        EXPECT_EQ(style.CurrentUpgradeLevel(), read) << saved;
        style.Select(1);  // the sum of levels that overflowed
    }
}

TEST(RoomUpgrades, AMoneyStepPaysSelectsPopsAndLogs) {
    HomeFixture home;
    RoomData& classic = home.Style("Living_Classic");
    // Changes the price in the live catalogue record, so the sum below is fixed: 800 - 500 = 300.
    classic.upgradePrices[0] = 500;
    home.SetMoney(800);
    home.locations().SetLocation(kLiving);  // the upgrade-mode living room, where the pop plays
    int pulses = home.State()["haptics"]["medium"];
    // The first argument is the location and the second the style's position within it, here the
    // classic one.
    home.locations().UpgradeStyle(kLiving, 0);
    EXPECT_EQ(home.State()["money"], 300);
    EXPECT_EQ(home.Pref("RoomUpgradeLevel_Living_Classic"), 1);
    // The buy step applies group 1, the final choice shows the next group too.
    EXPECT_EQ(classic.RoomSlot(1), "Living_Classic");
    EXPECT_EQ(classic.RoomSlot(2), "Living_Classic");
    // Level 1 plus the one extra group makes two, so the third stays untouched.
    EXPECT_EQ(classic.RoomSlot(3), "");
    auto& location = home.Location(RoomEnum::Living);
    // Groups count from 0 here, so the step to level 1 pops group 0 and not group 1.
    EXPECT_TRUE(HomeFixture::Triggered(location.upgradeAnims[0], "IsScale"));
    EXPECT_FALSE(HomeFixture::Triggered(location.upgradeAnims[1], "IsScale"));
    EXPECT_TRUE(HomeFixture::Triggered(location.upgradeAnims[2], "IsPlay"));
    EXPECT_TRUE(location.buyPSs[0].front()->IsPlaying());
    // Only a rise is required, since more than one pulse may come from a single step.
    EXPECT_GT(home.State()["haptics"]["medium"].get<int>(), pulses);
    auto events = home.Events("rv_complete");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["placement_type"], "upgrade_room");
    // The description carries the level reached by the step, not the one it started from.
    EXPECT_EQ(events[0]["description"], "Living_Classic_level1");
    // The pop runs, then the slot rests again.
    home.Wait(1.0);
    EXPECT_FALSE(HomeFixture::Triggered(location.upgradeAnims[0], "IsScale"));
}

TEST(RoomUpgrades, AStepWithoutTheMoneyOrAtTheTopDoesNothing) {
    HomeFixture home;
    home.SetMoney(100);
    home.locations().UpgradeStyle(kLiving, 0);  // 150 needed
    EXPECT_EQ(home.Pref("RoomUpgradeLevel_Living_Classic"), -999);
    // At the top level, money is no longer the obstacle: with 10000 in hand the step is still
    // refused and nothing is taken.
    home.Style("Living_Classic").SetStyleLevel(3);
    home.SetMoney(10000);
    EXPECT_FALSE(home.Style("Living_Classic").IsHaveMoneyForUpgrade());
    home.locations().UpgradeStyle(kLiving, 0);
    EXPECT_EQ(home.State()["money"], 10000);
    EXPECT_TRUE(home.Events("rv_complete").empty());
    // A location index without an entry only pulses.
    int pulses = home.State()["haptics"]["medium"];
    home.locations().UpgradeStyle(7, 0);
    // Exactly one pulse more, and no crash on the index that has no entry.
    EXPECT_EQ(home.State()["haptics"]["medium"], pulses + 1);
}

TEST(RoomUpgrades, AVideoStepRaisesTheLevelOnlyWhenTheRewardArrives) {
    HomeFixture home;
    RoomData& modern = home.Style("Bath_Modern");  // its first step is a video
    // A price of zero or less marks a step that is paid with a video. The case would prove nothing
    // if this one cost money.
    ASSERT_LE(modern.upgradePrices[0], 0);
    home.Run("ads loaded");
    home.Wait(0.1);
    home.locations().UpgradeStyle(kBath, 1);
    EXPECT_EQ(home.State()["adShowing"], true);
    // The video is on screen, but the level must wait for the reward.
    EXPECT_EQ(modern.CurrentUpgradeLevel(), 0);
    home.Run("ads close");  // closed early: nothing
    home.Wait(0.1);
    EXPECT_EQ(modern.CurrentUpgradeLevel(), 0);
    EXPECT_TRUE(home.Events("rv_complete").empty());
    EXPECT_FALSE(HomeFixture::Triggered(home.Location(RoomEnum::Bath).upgradeAnims[0], "IsScale"));

    home.Run("ads loaded");
    home.Wait(0.1);
    home.locations().UpgradeStyle(kBath, 1);
    // The reward has to come before the closing; the attempt above closed without one and left
    // level, events and animation alone.
    home.Run("ads reward");
    home.Run("ads close");
    home.Wait(0.05);
    EXPECT_EQ(modern.CurrentUpgradeLevel(), 1);
    EXPECT_EQ(CacheUtil::Get("Bathfirst", std::string()), "Bath_A_Modern");
    auto events = home.Events("rv_complete");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["description"], "Bath_Modern_level1");
}

TEST(RoomUpgrades, TheCarTakesThreeStepsInOnePress) {
    HomeFixture home;
    RoomData& modern = home.Style("Car_Modern");
    int total = modern.upgradePrices[0] + modern.upgradePrices[1] + modern.upgradePrices[2];
    // A single price of zero would make the product zero and turn that step into a video, so the
    // three-step press could not be paid with money alone.
    ASSERT_GT(modern.upgradePrices[0] * modern.upgradePrices[1] * modern.upgradePrices[2], 0);
    home.SetMoney(total + 5);
    home.locations().UpgradeStyle(kCar, 1);
    EXPECT_EQ(modern.CurrentUpgradeLevel(), 3);
    // The five extra coins remain, so each of the three prices was taken once.
    EXPECT_EQ(home.State()["money"], 5);
    auto events = home.Events("rv_complete");
    // Three steps in one press give a single event, which names the final level.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["description"], "Car_Modern_level3");
    EXPECT_TRUE(HomeFixture::Triggered(home.Location(RoomEnum::Car).upgradeAnims[2], "IsScale"));

    // Money for one step only: the car climbs one step, the later ones wait.
    RoomData& classicLiving = home.Style("Living_Classic");
    // Uses the living room and exactly its first price, so a balance equal to the price is enough
    // and the level ends at 1.
    home.SetMoney(classicLiving.upgradePrices[0]);
    home.locations().UpgradeStyle(kLiving, 0);
    EXPECT_EQ(classicLiving.CurrentUpgradeLevel(), 1);
}

TEST(RoomUpgrades, ChoosingAStyleShowsItsReachedGroupsAndPresentsThem) {
    HomeFixture home;
    struct Case {
        int level;
        std::vector<bool> played;  // animator groups 0..2
        std::vector<std::string> slots;
    };
    // Style 2 of the living room is Bohemian. Even at level 0 its first group is shown and played,
    // as a look at what the first step would bring; at level 3 all three are.
    const Case cases[] = {
        {0, {true, false, false}, {"Living_A_Bohemian", "Living_B_Start", "Living_C_Start"}},
        {3, {true, true, true}, {"Living_A_Bohemian", "Living_B_Bohemian", "Living_C_Bohemian"}},
    };
    for (const Case& c : cases) {
        for (const char* slot : {"Living_A_Start", "Living_B_Start", "Living_C_Start"}) home.Item(slot).Select();
        // A trigger stays set until it is reset, so one from the case before could pass for a
        // fresh play.
        home.ResetTriggers(RoomEnum::Living);
        home.Style("Living_Bohemian").SetStyleLevel(c.level);
        home.locations().SelectStyle(kLiving, 2, false);
        EXPECT_EQ(Slots(RoomEnum::Living), c.slots) << c.level;
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(HomeFixture::Triggered(home.Location(RoomEnum::Living).upgradeAnims[g], "IsPlay"), c.played[g])
                << "level " << c.level << " group " << g;
    }
}

TEST(UpgradeBadge, TheStartPanelShowsItWhenAnUpgradeCanBePaidAsItOpens) {
    HomeFixture home;  // 100 coins: the cheapest money step costs more
    home.PlayDay(2);
    home.PlayDay(2);
    home.PlayDay(1);  // the week reward closes the first week
    home.Run("tap RewardButton");
    home.Wait(1);
    ASSERT_TRUE(home.FlagSet("StartPanel"));
    double money = home.State()["money"];
    // The balance at this point depends on the days played, so the rest of the test works for
    // either answer and expects the matching badge.
    bool payable = home.locations().IsCanBuyNewUgprade();
    EXPECT_EQ(payable, money >= 100);  // the bathroom's classic first step costs 100
    home.Run(std::string(payable ? "expect active" : "expect inactive") + " UpgradeNotifi");
    // The badge keeps its look while the panel stays open.
    home.SetMoney(payable ? 0 : 10000);
    home.Wait(0.5);
    home.Run(std::string(payable ? "expect active" : "expect inactive") + " UpgradeNotifi");
    // Coming back from upgrade mode opens the panel again, which looks again.
    home.Run("tap ToUpgradeButton");
    home.Wait(0.5);
    home.Run("tap UpgradeBackButton");
    home.Wait(0.5);
    // The expectation is reversed, because this opening judges the changed balance.
    home.Run(std::string(payable ? "expect inactive" : "expect active") + " UpgradeNotifi");
}

TEST(UpgradePanel, TheActionFollowsTheChosenStylesLevel) {
    HomeFixture home;
    UpgradeLocationPanel& panel = *UIManager::Get().upgradeLocationPanel;
    home.Style("Living_Classic").SetStyleLevel(2);
    home.Style("Living_Modern").SetStyleLevel(3);
    home.SetMoney(0);
    panel.ShowPanel();
    home.Wait(0.5);
    // The title names the level the next step leads to: Classic stands at 2, so it reads 3, and
    // the price shown is that of the third step.
    EXPECT_EQ(panel.styleInfoText->text, "CLASSIC LEVEL 3");
    home.Run("expect active UpgradeButton");
    // Without money the button stays visible but cannot be pressed, and its price is faded.
    EXPECT_FALSE(panel.upgradeButton->interactable);
    EXPECT_FLOAT_EQ(panel.upgradePriceButtonText->color.a, 0.4f);
    EXPECT_EQ(panel.upgradePriceButtonText->text, "500");
    home.Run("tap StyleCell1/SelectButton");
    // Modern is at level 3, so there is no further step, and neither the money nor the video
    // button may appear.
    home.Run("expect active MaxImage");
    home.Run("expect inactive UpgradeButton");
    home.Run("expect inactive AdsUpgradeButton");
    home.Run("tap StyleCell2/SelectButton");  // a video step
    home.Run("expect active AdsUpgradeButton");
    EXPECT_FALSE(panel.adsUpgradeButton->interactable);  // no video loaded
    home.Run("ads loaded");
    home.Wait(0.1);
    // The panel follows a video that loads while it is open, unlike the decoration shop, which has
    // to be opened again.
    EXPECT_TRUE(panel.adsUpgradeButton->interactable);
    // Three styles in three cells: the arrows cannot move the window.
    home.Run("tap NextStylesButton");
    home.Run("tap PrevStylesButton");
    // The middle of three cells counted from 0.
    EXPECT_EQ(panel.middleNum, 1);
    // The level pips of each cell.
    home.Run("expect active StyleCell0/Pip1");
    home.Run("expect inactive StyleCell0/Pip2");
    home.Run("expect active StyleCell1/Pip2");
}

TEST(UpgradePanel, AVideoStepShowsTheOldLevelUntilTheNextRefresh) {
    HomeFixture home;
    UpgradeLocationPanel& panel = *UIManager::Get().upgradeLocationPanel;
    panel.ShowPanel();
    home.Wait(0.3);
    home.Run("tap BathroomChooseButton");
    home.Run("tap StyleCell1/SelectButton");  // bathroom modern: its first step is a video
    home.Run("ads loaded");
    home.Wait(0.1);
    home.Run("tap AdsUpgradeButton");
    home.Run("ads reward");
    home.Run("ads close");
    home.Wait(0.1);
    // The stored level has risen, but the cell still shows its old pips until the style is tapped
    // again.
    EXPECT_EQ(home.Style("Bath_Modern").CurrentUpgradeLevel(), 1);
    home.Run("expect inactive StyleCell1/Pip0");
    home.Run("tap StyleCell1/SelectButton");
    home.Run("expect active StyleCell1/Pip0");
}

TEST(UpgradeTutorial, ShowsOnceWhenTheFlowStepsIntoTheSeventhDay) {
    HomeFixture home;
    home.Run("dev day 6");  // a development jump does not show it
    home.Wait(0.5);
    home.Run("expect inactive UpgradeRoomTutorialPanel");
    // Steps back one day so that the seventh is entered by playing. Levels count from 0, so the
    // seventh day is level 6.
    home.Run("dev day 5");
    home.PlayDay(2);
    home.Run("tap RewardButton");  // the week's reward comes first
    home.Wait(0.5);
    ASSERT_EQ(home.State()["currentLevel"], 6);
    home.Run("expect active UpgradeRoomTutorialPanel");
    home.Run("tap ToUpgradeButton");
    home.Run("expect inactive UpgradeRoomTutorialPanel");
    EXPECT_TRUE(home.FlagSet("UpgradeLocationPanel"));
    home.Wait(0.5);
    home.Run("tap UpgradeBackButton");
    EXPECT_EQ(home.Pref("UpgradeRoomTutorial"), -999);
    // The mark that the tutorial was shown is saved only some time after the player returns, not
    // on the tap itself, hence the wait between the two checks.
    home.Wait(1.1);
    EXPECT_EQ(home.Pref("UpgradeRoomTutorial"), 1);

    // Stepping into the seventh day again shows nothing more.
    home.Run("dev day 5");
    // The same way into the seventh day as before; the saved mark is what keeps the panel away
    // this time.
    home.PlayDay(2);
    home.Run("tap RewardButton");
    home.Wait(0.5);
    ASSERT_EQ(home.State()["currentLevel"], 6);
    home.Run("expect inactive UpgradeRoomTutorialPanel");
}

}  // namespace

// Who wears what: the three dressing sources and their priority, the gift's
// stretch through levels and week restarts, all in the real game.

#include <gtest/gtest.h>

#include "wardrobe/WardrobeFixture.h"

namespace {
// One saved game and what each woman must wear after it loads. The level index starts at zero, so
// 3 is the day of the template "Level 4".
struct SourceCase {
    const char* why;
    int level;
    const char* gift;           // stored "GiftDressPP_"
    const char* levelOutfit;    // what the level woman wears
    const char* wardrobeOutfit; // what the wardrobe woman wears after the same dressing
};

// The chosen outfit is the owned PolkaDress in every case.
const SourceCase kSources[] = {
    {"the chosen outfit", 3, "", "PolkaDress", "PolkaDress"},
    {"a gift over the chosen outfit", 7, "BlossomKimono", "BlossomKimono", "BlossomKimono"},
    {"a forced outfit over the chosen one, on both women", 5, "", "PyjamaSet", "PyjamaSet"},
    {"a forced outfit over a gift", 8, "BlossomKimono", "HospitalGown", "HospitalGown"},
    {"a gift on a day that names none: the stored gift", 4, "BlossomKimono", "BlossomKimono", "BlossomKimono"},
};
}  // namespace

TEST(Dressing, TheStrongestSourceDressesTheLevelWoman) {
    for (const SourceCase& source : kSources) {
        SCOPED_TRACE(source.why);
        // The week index is the level divided by three without the remainder: level 7 gives 2.
        // Only PolkaDress is stored as owned, so the gift and forced outfits are worn without an
        // ownership flag.
        WardrobeGame game({{"currentLevel", source.level}, {"currentWeek", source.level / 3}, {"Dress_PolkaDress_buyed", 1}},
                          {{"DressPP_", "PolkaDress"}, {"GiftDressPP_", source.gift}});
        EXPECT_EQ(game.Text("levelWomanOutfit"), source.levelOutfit);
        EXPECT_EQ(game.Text("wardrobeWomanOutfit"), source.wardrobeOutfit);
        // Neither a gift nor a forced outfit becomes the stored choice.
        EXPECT_EQ(game.StoredText("DressPP_"), "PolkaDress");
        EXPECT_EQ(game.Text("chosenOutfit"), "PolkaDress");
    }
}

TEST(Dressing, AFirstLaunchWearsAndStoresTheDefaultOutfit) {
    WardrobeGame game;
    EXPECT_EQ(game.StoredText("DressPP_"), "Default");
    EXPECT_EQ(game.Text("levelWomanOutfit"), "Default");
    EXPECT_EQ(game.State()["levelWomanHead"], nlohmann::json({"HairClassic", "HatNone"}));
    EXPECT_NE(std::find(game.lines.begin(), game.lines.end(), "Start Dress: Default"), game.lines.end());
}

TEST(Dressing, AStoredOutfitThatIsNoLongerAuthoredKeepsTheLevelsOwnHeroine) {
    WardrobeGame game({}, {{"DressPP_", "RetiredDress"}});
    // A stored name without an outfit gives no choice at all. Unlike on a first launch, the
    // default is not stored in its place, and the old name is kept.
    EXPECT_EQ(game.Text("chosenOutfit"), "");
    EXPECT_EQ(game.Text("levelWomanOutfit"), "");  // the template's own heroine, never replaced
    EXPECT_EQ(game.StoredText("DressPP_"), "RetiredDress");
    EXPECT_EQ(game.State()["levelWomanHead"], nlohmann::json({"HairClassic", "HatNone"}));
}

TEST(Dressing, AForcedLevelKeepsItsOutfitWhenTheShopChoosesAnother) {
    WardrobeContent content;
    // The edits are made before the game starts from the content's path, and the content is
    // declared first so that it is destroyed after the game.
    content.EditLevel("Level 4", [](nlohmann::json& level) {
        level["isForceChangeSkin"] = true;
        level["dressToForceWear"] = "PyjamaSet";
    });
    WardrobeGame game({{"currentLevel", 3}, {"currentWeek", 1}, {"Dress_PolkaDress_buyed", 1}}, {}, content.path());
    EXPECT_EQ(game.Text("levelWomanOutfit"), "PyjamaSet");
    game.OpenWardrobe();
    game.Run("tap SkinCell_PolkaDress/SelectButton");
    // The tap is a real choice: it is stored and worn in the wardrobe, and only the level woman
    // stays in the forced outfit.
    EXPECT_EQ(game.Text("levelWomanOutfit"), "PyjamaSet");
    EXPECT_EQ(game.Text("wardrobeWomanOutfit"), "PolkaDress");
    EXPECT_EQ(game.StoredText("DressPP_"), "PolkaDress");
}

TEST(Dressing, DuringAGiftTheWardrobeShowsTheChoiceAndChoosingKeepsTheGiftOn) {
    WardrobeContent content;
    content.EditLevel("Level 4", [](nlohmann::json& level) { level["dressGiftTaken"] = "BlossomKimono"; });
    WardrobeGame game({{"currentLevel", 3}, {"currentWeek", 1}, {"Dress_PolkaDress_buyed", 1}, {"Dress_BlossomKimono_buyed", 1}},
                      {{"DressPP_", "PolkaDress"}, {"GiftDressPP_", "BlossomKimono"}, {"money", "1000"}},
                      content.path());
    game.OpenWardrobe();
    // Opening the wardrobe shows the stored choice, but making a new choice dresses her by the
    // usual priority again, which puts the gift on her.
    EXPECT_EQ(game.Text("wardrobeWomanOutfit"), "PolkaDress");
    game.Run("tap SkinCell_Default/SelectButton");
    EXPECT_EQ(game.Text("wardrobeWomanOutfit"), "BlossomKimono");
    EXPECT_EQ(game.Text("levelWomanOutfit"), "BlossomKimono");
    EXPECT_EQ(game.Text("chosenOutfit"), "Default");
    EXPECT_EQ(game.StoredText("DressPP_"), "PolkaDress");  // the choice lives in memory during a gift
    // Buying is stored even during a gift.
    game.Run("tap SkinCell_SunnyOveralls/BuyButton");
    EXPECT_EQ(game.StoredText("DressPP_"), "SunnyOveralls");
    EXPECT_EQ(game.Text("levelWomanOutfit"), "BlossomKimono");
}

// The saved game starts on day 7, whose end brings the offer. Accepting moves on to level 7 with
// the gift worn, level 8 covers it with a forced outfit, and finishing that day ends the stretch.
TEST(Dressing, TheGiftIsOfferedWornForItsStretchAndTakenOff) {
    WardrobeGame game({{"currentLevel", 6}, {"currentWeek", 2}});
    game.Run("tap StartButton");
    game.PlayDay(1);
    ASSERT_TRUE(game.FlagSet("GiftOfferPanel"));
    EXPECT_EQ(game.Text("levelWomanOutfit"), "Default");
    game.Run("tap GetGiftButton");
    EXPECT_EQ(game.StoredText("GiftDressPP_"), "BlossomKimono");
    EXPECT_EQ(game.Pref("Dress_BlossomKimono_buyed"), 1);
    EXPECT_EQ(game.RewardEvents(), std::vector<std::string>{"premium_gift/dress1"});
    EXPECT_EQ(game.State()["currentLevel"], 7);
    EXPECT_EQ(game.Text("levelWomanOutfit"), "BlossomKimono");
    game.PlayDay(1);
    EXPECT_EQ(game.Text("levelWomanOutfit"), "HospitalGown");  // day 9 forces its gown over the gift
    game.PlayDay(1);
    game.Run("tap RewardButton");
    // The stored gift is cleared but the ownership flag is not, so the outfit stays among the
    // owned ones after it is taken off.
    EXPECT_EQ(game.StoredText("GiftDressPP_"), "");
    EXPECT_EQ(game.Text("levelWomanOutfit"), "Default");
    EXPECT_EQ(game.State()["ownedOutfits"], nlohmann::json({"Default", "BlossomKimono"}));
}

TEST(Dressing, DecliningTheGiftGivesNothing) {
    WardrobeGame game({{"currentLevel", 6}, {"currentWeek", 2}});
    game.Run("tap StartButton");
    game.PlayDay(1);
    game.Run("tap GiftOfferPanel/NoThanksButton");
    EXPECT_FALSE(game.FlagSet("GiftOfferPanel"));
    EXPECT_EQ(game.StoredText("GiftDressPP_"), "<none>");
    EXPECT_EQ(game.State()["currentLevel"], 7);
    EXPECT_EQ(game.Text("levelWomanOutfit"), "Default");
    EXPECT_TRUE(game.RewardEvents().empty());
}

TEST(Dressing, ALevelRestartKeepsTheGiftAndAWeekRestartTakesItOff) {
    // Day 8's second answer costs 35 morality: from a saved 20 it is a game over.
    WardrobeGame game({{"currentLevel", 7}, {"currentWeek", 2}, {"morality", 20}, {"levelWeekMorality", 20}}, {{"GiftDressPP_", "BlossomKimono"}});
    ASSERT_EQ(game.Text("levelWomanOutfit"), "BlossomKimono");
    // The argument picks the answer, and the second one takes morality below zero, as 20 - 35 =
    // -15.
    game.PlayDay(2);
    ASSERT_TRUE(game.FlagSet("GameOverPanel")) << game.State().dump();
    // Restarting the level is paid for with a video: one is made ready, a frame passes before the
    // tap, and the reward comes before the close.
    game.Run("ads loaded");
    game.Run("frames 1");
    game.Run("tap RestartLevelButton");
    game.Run("ads reward");
    game.Run("ads close");
    EXPECT_EQ(game.State()["currentLevel"], 7);
    EXPECT_EQ(game.Text("levelWomanOutfit"), "BlossomKimono");
    // The same answer ends the game again, so the restart has not left more morality than that
    // answer can take.
    game.PlayDay(2);
    ASSERT_TRUE(game.FlagSet("GameOverPanel"));
    game.Run("tap RestartWeekButton");
    // Level 6 is the first with week index 2, as 6 / 3 = 2. The week restart therefore goes back a
    // day, to before the gift was received, and clears both the gift and its mark.
    EXPECT_EQ(game.State()["currentLevel"], 6);
    EXPECT_EQ(game.StoredText("GiftDressPP_"), "");
    EXPECT_EQ(game.Pref("SkinGiftTaken"), 0);
    EXPECT_EQ(game.Text("levelWomanOutfit"), "Default");
}

// The wardrobe shop in the real game: buying for money and for a video, the
// cell rules, hair and hats on both women.

#include <gtest/gtest.h>

#include "game/base/CacheUtil.h"
#include "game/MainData.h"
#include "platform/widgets/Button.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIManager.h"
#include "ui/camera/CameraController.h"
#include "wardrobe/DressManager.h"
#include "wardrobe/HairHatManager.h"
#include "wardrobe/HairUI.h"
#include "wardrobe/SkinShopPanel.h"
#include "wardrobe/SkinUI.h"
#include "wardrobe/WardrobeFixture.h"

namespace {
using Json = nlohmann::json;

// The first day of week 2, at its start panel, with money to spend.
WardrobeGame InTheWardrobe(const std::string& money, const std::map<std::string, int>& stored = {}) {
    // insert leaves existing keys alone, so the parameter can add entries but not replace this
    // level and week. The week index starts at zero, hence 1 for week 2.
    std::map<std::string, int> saved{{"currentLevel", 3}, {"currentWeek", 1}};
    saved.insert(stored.begin(), stored.end());
    // The temporary is returned directly, which C++17 constructs in the caller's variable, so a
    // running game is never moved.
    return WardrobeGame(saved, {{"money", money}});
}

// Which of the cell's three buttons shows.
std::string Shown(const ShopCell& cell) {
    // The names are joined, so two visible buttons give a text such as "buyselect" and no visible
    // button gives an empty one; neither matches an expected value.
    std::string shown;
    if (cell.buyButton->sceneObject().activeSelf()) shown += "buy";
    if (cell.adsBuyButton->sceneObject().activeSelf()) shown += "ad";
    if (cell.selectButton->sceneObject().activeSelf()) shown += "select";
    return shown;
}

// Looks in the same order as Shown and falls back to the select button, so the result is
// meaningful only when Shown has named a single button.
const Button& ShownButton(const ShopCell& cell) {
    if (cell.buyButton->sceneObject().activeSelf()) return *cell.buyButton;
    if (cell.adsBuyButton->sceneObject().activeSelf()) return *cell.adsBuyButton;
    return *cell.selectButton;
}

SkinShopPanel& Shop() {
    SkinShopPanel* panel = Engine::Current().FindObjectOfType<SkinShopPanel>(true);
    EXPECT_NE(panel, nullptr);
    return *panel;
}
}  // namespace

TEST(Shop, BuyingForMoneyMakesTheOutfitOwnedChosenAndWorn) {
    WardrobeGame game = InTheWardrobe("1000");
    game.OpenWardrobe();
    game.Run("tap SkinCell_PolkaDress/BuyButton");
    // The price is 220, as 1000 - 220 = 780. The state holds money as a number, the store as text.
    EXPECT_EQ(game.State()["money"], 780.0);
    EXPECT_EQ(game.StoredText("money"), "780");
    EXPECT_EQ(game.Pref("Dress_PolkaDress_buyed"), 1);
    EXPECT_EQ(game.StoredText("DressPP_"), "PolkaDress");
    EXPECT_EQ(game.Text("previewOutfit"), "PolkaDress");
    EXPECT_EQ(game.Text("wardrobeWomanOutfit"), "PolkaDress");
    EXPECT_EQ(game.Text("levelWomanOutfit"), "PolkaDress");
    game.Run("expect active SkinCell_PolkaDress/SelectButton");
    game.Run("expect inactive SkinCell_PolkaDress/BuyButton");
}

TEST(Shop, AnOutfitTooDearCannotBeBoughtAndItsPriceIsDimmed) {
    WardrobeGame game = InTheWardrobe("100");
    game.OpenWardrobe();
    game.Wait(0.1);
    // Refused gives the reason why a tap did not go through, so a non-empty text means the button
    // could not be pressed: the price is 220 against 100 coins.
    EXPECT_NE(game.Refused("tap SkinCell_PolkaDress/BuyButton"), "");
    EXPECT_EQ(game.State()["money"], 100.0);
    EXPECT_EQ(game.Pref("Dress_PolkaDress_buyed"), -999);
    SkinUI* polka = Shop().uiSkins[2];
    // Ties the index to the outfit, so a reordered list fails here and not in the colour check.
    ASSERT_EQ(polka->dressData->asset, "PolkaDress");
    EXPECT_FLOAT_EQ(polka->priceText->color.a, 0.4f);
    EXPECT_FLOAT_EQ(Shop().uiSkins[1]->priceText->color.a, 0.4f);  // 150 against 100 as well
}

TEST(Shop, AVideoOutfitIsGrantedOnlyForAWatchedVideo) {
    WardrobeGame game = InTheWardrobe("0");
    game.OpenWardrobe();
    game.Wait(0.1);
    // No video is ready: the button cannot be pressed.
    EXPECT_NE(game.Refused("tap SkinCell_CosyKnit/AdsBuyButton"), "");
    // A video closed before its end gives nothing.
    game.Run("ads loaded");
    // A frame passes so that the cell's button can take in that a video is ready.
    game.Run("frames 1");
    game.Run("tap SkinCell_CosyKnit/AdsBuyButton");
    game.Run("ads close");
    EXPECT_EQ(game.Pref("Dress_CosyKnit_buyed"), -999);
    EXPECT_TRUE(game.RewardEvents().empty());
    // A watched one grants, chooses and dresses, and logs the placement.
    game.Run("ads loaded");
    game.Run("frames 1");
    game.Run("tap SkinCell_CosyKnit/AdsBuyButton");
    game.Run("ads reward");
    game.Run("ads close");
    EXPECT_EQ(game.Pref("Dress_CosyKnit_buyed"), 1);
    EXPECT_EQ(game.StoredText("DressPP_"), "CosyKnit");
    EXPECT_EQ(game.Text("levelWomanOutfit"), "CosyKnit");
    EXPECT_EQ(game.RewardEvents(), std::vector<std::string>{"shop_skins/dress3"});
    // The cell shows its new state at the next refresh.
    game.Run("expect active SkinCell_CosyKnit/AdsBuyButton");
    // Tapping the skins tab refreshes the cells; until then the granted outfit's cell still shows
    // its video button.
    game.Run("tap SkinsButton");
    game.Run("expect active SkinCell_CosyKnit/SelectButton");
}

// The cases put ownership and the current choice ahead of a price, and a price ahead of the gift
// mark. An unowned video item shows the ad button, and what is left shows select. No case sets
// both a price and a video.
TEST(Shop, OutfitCellsShowTheButtonOfTheFirstRuleThatHolds) {
    struct Case {
        const char* why;
        int price;
        bool ads, levelComplete, owned, selected;
        const char* shown;
    };
    const Case cases[] = {
        {"for sale", 100, false, false, false, false, "buy"},
        {"bought", 100, false, false, true, false, "select"},
        {"chosen wins over the price", 100, false, false, false, true, "select"},
        {"a video item", 0, true, false, false, false, "ad"},
        {"a video item watched", 0, true, false, true, false, "select"},
        {"a gift outfit", 0, false, true, false, false, "select"},
        {"a price wins over the gift mark", 100, false, true, false, false, "buy"},
        {"free", 0, false, false, false, false, "select"},
    };
    WardrobeGame game = InTheWardrobe("0");
    game.OpenWardrobe();
    SkinUI& cell = *Shop().uiSkins[1];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The case is applied to a copy, and the cell points at it only for this pass. The pointer
        // goes back before the copy leaves its scope, otherwise the cell would keep a dangling
        // one.
        DressData item = *cell.dressData;
        item.price = c.price;
        item.isAdsReward = c.ads;
        item.isLevelCompleteReward = c.levelComplete;
        // Both keys are written in each pass, 0 and "Default" included, so that nothing carries
        // over from the case before.
        CacheUtil::Set(DressData::BuyedKey(item.asset), c.owned ? 1 : 0);
        CacheUtil::Set(DressManager::kChosenKey, c.selected ? item.asset : std::string("Default"));
        const DressData* authored = cell.dressData;
        cell.dressData = &item;
        cell.UpdateInfo();
        EXPECT_EQ(Shown(cell), c.shown);
        cell.dressData = authored;
    }
}

TEST(Shop, ChoosingAnOutfitNotOwnedOnlyRefreshes) {
    WardrobeGame game = InTheWardrobe("0");
    game.OpenWardrobe();
    // The chosen outfit carries the preview marker when the wardrobe opens.
    game.Run("expect active SkinCell_Default/PreviewFrame");
    // The gift outfit's cell offers the choice before the gift was received.
    game.Run("tap SkinCell_BlossomKimono/SelectButton");
    // A gift outfit's cell shows select without ownership, as in the table above, but the choice
    // itself depends on ownership and leaves the store and the level woman alone.
    EXPECT_EQ(game.StoredText("DressPP_"), "Default");
    EXPECT_EQ(game.Text("levelWomanOutfit"), "Default");
    game.Run("expect active SkinCell_BlossomKimono/LockImage");
}

TEST(Shop, HairCellsFollowOwnershipAndTheWeekOfEachItem) {
    struct Case {
        const char* why;
        int index;  // in the hair list
        int price;
        bool ads, owned;
        // An owned item can be pressed once week reaches needLevel: with needLevel 3, week 1 is
        // refused and week 3 is allowed.
        int week, needLevel;
        const char* shown;
        bool pressable;  // no money and no video in this game
    };
    const Case cases[] = {
        {"hair 0 is worn", 0, 0, false, false, 1, 0, "select", true},
        {"for sale", 1, 80, false, false, 1, 0, "buy", false},  // no money
        {"a video item", 3, 0, true, false, 1, 1, "ad", false},
        {"a video item got", 3, 0, true, true, 1, 1, "select", true},
        {"bought, but its week is still ahead", 5, 260, false, true, 1, 3, "select", false},
        {"bought and its week has come", 5, 260, false, true, 3, 3, "select", true},
    };
    WardrobeGame game = InTheWardrobe("0");
    game.OpenWardrobe();
    game.Run("tap HairsButton");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HairUI& cell = *Shop().uiHairs[static_cast<std::size_t>(c.index)];
        DressData item = *cell.dressData;
        item.price = c.price;
        item.isAdsReward = c.ads;
        item.needLevel = c.week > 0 ? c.needLevel : 0;
        CacheUtil::Set(HairHatManager::OwnedKey(item), c.owned ? 1 : 0);
        MainData::Get().currentWeek = c.week;
        const DressData* authored = cell.dressData;
        cell.dressData = &item;
        cell.UpdateInfo();
        // Which button shows and whether it can be pressed are separate answers, so both updates
        // run before the two checks.
        cell.UpdateButtonState();
        EXPECT_EQ(Shown(cell), c.shown);
        EXPECT_EQ(ShownButton(cell).interactable, c.pressable);
        cell.dressData = authored;
    }
}

TEST(Shop, HairAndHatIndicesAreClampedAndStored) {
    WardrobeGame game = InTheWardrobe("0");
    HairHatManager& head = HairHatManager::Get();
    const int hairs = static_cast<int>(DressManager::Get().hairDressDataList.size());
    // -5 is raised to 0 and 99 lowered to the last index. The 2 comes last because the head check
    // below expects the hair it puts on.
    const std::pair<int, int> clamps[] = {{-5, 0}, {99, hairs - 1}, {2, 2}};
    for (auto [asked, worn] : clamps) {
        head.ChangeHair(asked);
        EXPECT_EQ(game.Pref("WomanHairWearing"), worn) << asked;
    }
    head.ChangeHat(99);
    EXPECT_EQ(game.Pref("WomanHatWearing"), static_cast<int>(DressManager::Get().hatDressDataList.size()) - 1);
    // Exactly one hair piece and one hat on the level woman, the built-in hair gone.
    EXPECT_EQ(game.State()["levelWomanHead"], Json({"HairPonytail", "HatCap"}));
    // An item missing from its list counts as index 0.
    DressData stranger;
    stranger.asset = "HairNobodyMade";
    head.ChangeHair(0);
    EXPECT_TRUE(head.IsSelectedHair(stranger));
}

TEST(Shop, BuyingHairAndHatsSharesOneOwnedPrefixAndOnlyHairWaivesTheMoneyForAVideo) {
    WardrobeGame game = InTheWardrobe("0");
    game.OpenWardrobe();
    HairHatManager& head = HairHatManager::Get();
    DressManager& dress = DressManager::Get();
    // The copies keep the authored asset name, so index and ownership key are found as for the
    // real item while price and video flag are changed.
    DressData dearVideoHair = *dress.hairDressDataList[3];
    dearVideoHair.price = 500;
    dearVideoHair.isAdsReward = true;
    // With no money and no video played, the flag alone lets this hair through at a price of 500.
    EXPECT_TRUE(head.TryBuyHair(dearVideoHair));
    EXPECT_EQ(game.Pref("WomanHairWearing"), 3);
    // The key without a suffix holds the index of the worn hat; with an item name added it holds
    // ownership, here of a hair piece.
    EXPECT_EQ(game.Pref("WomanHatWearing_" + dearVideoHair.asset), 1);
    EXPECT_EQ(game.State()["levelWomanHead"][0], dearVideoHair.asset);
    EXPECT_EQ(game.State()["wardrobeWomanHead"][0], dearVideoHair.asset);

    DressData dearVideoHat = *dress.hatDressDataList[3];
    dearVideoHat.price = 500;
    dearVideoHat.isAdsReward = true;
    // The same price and flag on a hat are refused, and neither the worn index nor the ownership
    // is stored.
    EXPECT_FALSE(head.TryBuyHat(dearVideoHat));
    EXPECT_EQ(game.Pref("WomanHatWearing"), -999);
    EXPECT_EQ(game.Pref("WomanHatWearing_" + dearVideoHat.asset), -999);
    DressData dearHair = *dress.hairDressDataList[5];
    EXPECT_FALSE(head.TryBuyHair(dearHair));  // 260 coins against none
    EXPECT_EQ(game.Pref("WomanHairWearing"), 3);
}

// The preview changes only the wardrobe woman. Leaving with the back button and coming in again
// dresses her from the worn pieces, which drops the previewed hat.
TEST(Shop, APreviewedHatStoresNothingAndReopeningShowsTheWornPieces) {
    WardrobeGame game = InTheWardrobe("0");
    game.OpenWardrobe();
    game.Run("tap HairsButton");
    game.Run("tap HatCell_HatSunHat/PreviewButton");
    EXPECT_EQ(game.State()["wardrobeWomanHead"], Json({"HairClassic", "HatSunHat"}));
    EXPECT_EQ(game.State()["levelWomanHead"], Json({"HairClassic", "HatNone"}));
    EXPECT_EQ(game.Pref("WomanHatWearing"), -999);
    game.Run("expect active HatCell_HatSunHat/PreviewFrame");
    game.Run("tap BackButton");
    game.Run("tap DressButton");
    EXPECT_EQ(game.State()["wardrobeWomanHead"], Json({"HairClassic", "HatNone"}));
    EXPECT_EQ(game.Text("wardrobeWomanOutfit"), "Default");
}

TEST(Shop, TheWardrobeHasItsOwnViewpointAndBackLeadsToTheStartPanel) {
    WardrobeGame game = InTheWardrobe("0");
    Transform& camera = CameraController::Get().sceneObject().transform();
    // Kept by value, because camera is a reference to the live transform and changes with it.
    glm::vec3 before = camera.Position();
    game.OpenWardrobe();
    EXPECT_GT(glm::distance(camera.Position(), before), 10.0f);
    EXPECT_FALSE(game.FlagSet("StartPanel"));
    game.Run("tap BackButton");
    EXPECT_TRUE(game.FlagSet("StartPanel"));
    EXPECT_FALSE(game.FlagSet("SkinShopPanel"));
    EXPECT_LT(glm::distance(camera.Position(), before), 0.01f);
}

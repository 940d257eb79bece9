/*
 * Plays the decoration shop as a player would, by tapping named buttons, and compares the screen
 * with the stored state. The usual path is to finish a day that offers the shop, open it from the
 * result, pick a category, then buy or select in a cell and wait for the room to follow. Taps act
 * at once, but cells, videos, room objects and the camera need time, so the waits between steps
 * matter.
 */
#include <gtest/gtest.h>

#include "game/base/CacheUtil.h"
#include "home/DecorBuyUI.h"
#include "home/DecorItemUI.h"
#include "home/DecorRoomCamera.h"
#include "home/HomeFixture.h"
#include "platform/scene3d/Camera.h"
#include "platform/widgets/Button.h"

namespace {

// Day 2 (level 1) plays in the kitchen and offers its decoration shop at the end.
void OpenKitchenShop(HomeFixture& home) {
    // The order counts: the question must have appeared before an option can be tapped, and the
    // decorate button is hidden until the answer is given.
    home.PlayDay(2);
    home.Wait(PlayFixture::kQuestionDelay);
    home.Run("expect inactive DecorateButton");
    home.Run("tap Option2Button");
    home.Run("tap DecorateButton");
}

std::vector<std::string> CellItems(DecorBuyUI& shop) {
    std::vector<std::string> keys;
    for (auto& child : shop.contentTr->children())
        if (!child->IsDestroyed()) keys.push_back(child->GetComponent<DecorItemUI>()->decorData->playerPrefString);
    return keys;
}

TEST(DecorShop, TheDecorateButtonShowsOnlyOnADayThatOffersIt) {
    HomeFixture home;
    home.Wait(PlayFixture::kQuestionDelay);
    home.Run("tap Option1Button");  // day 1 offers no shop
    home.Run("expect inactive DecorateButton");
    home.Run("tap NextLevelButton");
    home.Wait(PlayFixture::kQuestionDelay);
    home.Run("tap Option1Button");
    home.Run("expect active DecorateButton");
    home.Run("tap NextLevelButton");  // the talk is over: the button goes with the result
    home.Run("expect inactive DecorateButton");
}

TEST(DecorShop, ACategoryListsItsItemsInCatalogueOrderAndMarksItsButton) {
    HomeFixture home;
    OpenKitchenShop(home);
    DecorBuyUI& shop = DecorBuyUI::Get();
    EXPECT_TRUE(shop.isOpen());
    // The shop takes the place of the result panel, which comes back when the shop is closed.
    EXPECT_FALSE(home.FlagSet("ResultPanel"));
    // The shop sells the slots the room styles do not fill: the kitchen's clock and plant.
    ASSERT_EQ(shop.currentDataSelected->categories.size(), 2u);
    home.Run("tap KitchenCategory1");
    home.Wait(0.1);
    std::vector<std::string> expected;
    // The expected list is taken from the catalogue in its own order, so the comparison checks the
    // sequence of the cells as well as their number. The second category stands for the slot
    // DecorEnum::five.
    for (DecorData* item : home.decor().ItemsOf(RoomEnum::Kitchen)->decorDatas)
        if (item->decorEnum == DecorEnum::five) expected.push_back(item->playerPrefString);
    EXPECT_EQ(expected.size(), 3u);
    EXPECT_EQ(CellItems(shop), expected);
    // Exactly one marker may be lit, the one whose index is that of the tapped category.
    for (std::size_t k = 0; k < shop.selectedSprites.size(); ++k)
        EXPECT_EQ(shop.selectedSprites[k]->activeSelf(), k == 1);
    // The owned, shown start item can only be looked at.
    home.Run("expect active DecorItem_Kitchen_E_Start/SelectedMarker");
    home.Run("expect inactive DecorItem_Kitchen_E_Start/SelectButton");
    home.Run("expect inactive DecorItem_Kitchen_E_Start/BuyButton");
}

TEST(DecorShop, BuyingAnItemSelectsItAndTheRoomFollows) {
    HomeFixture home;
    OpenKitchenShop(home);
    home.SetMoney(200);
    home.Run("tap KitchenCategory0");  // the wall clock
    home.Wait(0.1);
    int price = home.Item("Kitchen_D_Modern").price;
    home.Run("tap DecorItem_Kitchen_D_Modern/BuyButton");
    EXPECT_EQ(home.State()["money"], 200 - price);
    // One tap pays, records ownership and fills the slot; no separate selection is needed.
    EXPECT_EQ(CacheUtil::Get("Kitchenfourth", std::string()), "Kitchen_D_Modern");
    home.Run("expect active DecorItem_Kitchen_D_Modern/SelectedMarker");
    home.Run("expect active DecorItem_Kitchen_D_Start/SelectButton");
    // Checked before any waiting: the slot has changed already, while the object in the room
    // follows a quarter second later.
    EXPECT_TRUE(home.ShownInLevel("Kitchen_D_Start"));
    home.Wait(0.3);
    EXPECT_FALSE(home.ShownInLevel("Kitchen_D_Start"));
    EXPECT_TRUE(home.ShownInLevel("Kitchen_D_Modern"));
    auto events = home.Events("RoomItemBuyed");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["Item"], "Kitchen_D_Modern");
    // No video event for a decoration item.
    EXPECT_TRUE(home.Events("rv_complete").empty());

    // Choosing the owned start item again swaps back.
    home.Run("tap DecorItem_Kitchen_D_Start/SelectButton");
    home.Wait(0.3);
    EXPECT_TRUE(home.ShownInLevel("Kitchen_D_Start"));
    // The balance is the same as after the purchase, so selecting an owned item is free.
    EXPECT_EQ(home.State()["money"], 200 - price);
}

TEST(DecorShop, AVideoItemNeedsAVideoReadyWhenTheShopOpened) {
    HomeFixture home;
    OpenKitchenShop(home);  // no video loaded
    home.Run("tap KitchenCategory0");
    home.Wait(0.1);
    home.Run("expect active DecorItem_Kitchen_D_Bohemian/AdBuyButton");
    EXPECT_NE(home.Refused("tap DecorItem_Kitchen_D_Bohemian/AdBuyButton").find("not interactable"), std::string::npos);
    // Too poor for the money item: its buy button cannot be pressed.
    home.SetMoney(0);
    // Tapping the category again refreshes the cells, so their buy buttons are judged against the
    // new balance.
    home.Run("tap KitchenCategory0");
    home.Wait(0.1);
    EXPECT_NE(home.Refused("tap DecorItem_Kitchen_D_Modern/BuyButton").find("not interactable"), std::string::npos);

    // The shop is closed before the video loads and opened again afterwards, because readiness is
    // taken when it opens.
    home.Run("tap DecorDoneButton");
    home.Run("ads loaded");
    home.Wait(0.1);
    home.Run("tap DecorateButton");
    home.Run("tap KitchenCategory0");
    home.Wait(0.1);
    home.Run("tap DecorItem_Kitchen_D_Bohemian/AdBuyButton");
    // Starting the video grants nothing yet; the item becomes owned only after the reward.
    EXPECT_FALSE(home.Item("Kitchen_D_Bohemian").IsBuyed());
    home.Run("ads reward");
    home.Run("ads close");
    home.Wait(0.1);
    EXPECT_TRUE(home.Item("Kitchen_D_Bohemian").IsBuyed());
    EXPECT_EQ(CacheUtil::Get("Kitchenfourth", std::string()), "Kitchen_D_Bohemian");
    auto events = home.Events("RoomItemBuyed");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["AdsItem"], "True");
    // The player had no money and still has none, so the video was the whole price.
    EXPECT_EQ(home.State()["money"], 0);
}

TEST(DecorShop, TheCameraGlidesToTheRoomAndBack) {
    HomeFixture home;
    home.PlayDay(2);
    home.Wait(PlayFixture::kQuestionDelay);
    home.Run("tap Option2Button");
    Transform& camera = Camera::Main(home.app->engine())->sceneObject().transform();
    // A copy of the position, so it keeps the starting point while the camera moves.
    glm::vec3 before = camera.Position();
    DecorRoomCamera* anchor = DecorRoomCamera::Current();
    ASSERT_NE(anchor, nullptr);
    home.Run("tap DecorateButton");
    // Time enough for the glide to settle; the distance is compared with a small tolerance because
    // the position need not be exact.
    home.Wait(4);
    EXPECT_TRUE(anchor->isAtAnchor());
    EXPECT_LT(glm::distance(camera.Position(), anchor->sceneObject().transform().Position()), 0.02f);
    home.Run("tap DecorDoneButton");
    EXPECT_TRUE(home.FlagSet("ResultPanel"));
    home.Run("expect active DecorateButton");
    home.Wait(4);
    EXPECT_LT(glm::distance(camera.Position(), before), 0.02f);
    home.Run("tap NextLevelButton");
    // Levels count from 0, so 2 is the third day: leaving through the shop still advances
    // normally.
    EXPECT_EQ(home.State()["currentLevel"], 2);
}

}  // namespace

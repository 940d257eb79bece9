/*
 * Tests the decoration rules without going through the shop's screens: which items a player owns,
 * which item each slot of a room names, and which placed objects are visible as a result. An
 * item's choice is stored under a key made of room and slot, and the update event makes the placed
 * objects follow it after a quarter second. Further cases cover the rules that offer the
 * decoration menu after a level, the purchase events, and the readers and checks for scene fields
 * and content files. Most cases start the whole game through HomeFixture; the content checks work
 * on a directory alone.
 */
#include <gtest/gtest.h>

#include "game/base/CacheUtil.h"
#include "game/Level.h"
#include "home/HomeFixture.h"
#include "home/HomeInstall.h"
#include "support/ScratchDir.h"

namespace {

TEST(DecorModel, AFirstLaunchOwnsAndShowsEveryStartingItem) {
    HomeFixture home;
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(home.decor().setDataAsAlreadyBuyed.empty());
    for (DecorData* item : home.decor().setDataAsAlreadyBuyed) {
        EXPECT_TRUE(item->IsBuyed()) << item->playerPrefString;
        // Ownership is a preference of its own, DecorBuyed_ plus the item's key, apart from the
        // slot that records the selection.
        EXPECT_EQ(home.Pref("DecorBuyed_" + item->playerPrefString), 1);
        EXPECT_TRUE(item->IsSelected()) << item->playerPrefString;
        // Each room of upgrade mode places every item; its start items are the ones shown.
        for (SceneObject* object : home.Entities(item->playerPrefString))
            EXPECT_TRUE(object->activeSelf()) << item->playerPrefString;
    }
    for (const auto& item : home.decor().content().items) {
        // The selected items were covered above; everything else has to be hidden wherever it is
        // placed.
        if (item->IsSelected()) continue;
        for (SceneObject* object : home.Entities(item->playerPrefString))
            EXPECT_FALSE(object->activeSelf()) << item->playerPrefString;
    }
}

TEST(DecorModel, ALaterLaunchKeepsThePlayersChoices) {
    // An owned key from an earlier run: the starting item is not written again.
    HomeFixture home({{"DecorBuyed_Bath_A_Start", 0}});
    // The slot's key is the room name followed by the slot's ordinal word, here Bath and first.
    EXPECT_EQ(CacheUtil::Get("Bathfirst", std::string()), "");
    // A stored 0 counts as not owned, and the mere presence of the key keeps the first-launch
    // grant away.
    EXPECT_FALSE(home.Item("Bath_A_Start").IsBuyed());
    // An empty slot still shows its start item.
    EXPECT_TRUE(home.ShownInLevel("Bath_A_Start"));
}

TEST(DecorModel, ASelectionSwapsTheSlotsObjectsAQuarterSecondLater) {
    HomeFixture home;  // day 1 plays in the bathroom
    home.Item("Bath_A_Modern").Select();
    DecorEntity::RaiseUpdateEvent();
    home.Wait(0.2);
    EXPECT_TRUE(home.ShownInLevel("Bath_A_Start"));
    EXPECT_FALSE(home.ShownInLevel("Bath_A_Modern"));
    home.Wait(0.1);
    EXPECT_FALSE(home.ShownInLevel("Bath_A_Start"));
    EXPECT_TRUE(home.ShownInLevel("Bath_A_Modern"));
    EXPECT_FALSE(home.ShownInLevel("Bath_A_Classic"));

    // Emptying the slot through any of its items brings the start item back.
    home.Item("Bath_A_Classic").Deselect();
    DecorEntity::RaiseUpdateEvent();
    home.Wait(0.3);
    // With "unset" as the default, a missing key could not pass for a cleared slot.
    EXPECT_EQ(CacheUtil::Get("Bathfirst", std::string("unset")), "");
    EXPECT_TRUE(home.ShownInLevel("Bath_A_Start"));
    EXPECT_FALSE(home.ShownInLevel("Bath_A_Modern"));

    // Changing back within the quarter second: each change lands in order, so the slot ends as chosen last.
    home.Item("Bath_A_Modern").Select();
    DecorEntity::RaiseUpdateEvent();
    // Shorter than the delay, so the second change is raised while the first is still waiting.
    // They fall due at about 0.25 and 0.35 seconds, and the next wait covers both.
    home.Wait(0.1);
    home.Item("Bath_A_Modern").Deselect();
    DecorEntity::RaiseUpdateEvent();
    home.Wait(0.5);
    EXPECT_TRUE(home.ShownInLevel("Bath_A_Start"));
    EXPECT_FALSE(home.ShownInLevel("Bath_A_Modern"));

    // A slot naming an item nobody places hides every object of the slot.
    CacheUtil::Set("Bathfirst", std::string("Gone"));
    DecorEntity::RaiseUpdateEvent();
    home.Wait(0.3);
    EXPECT_FALSE(home.ShownInLevel("Bath_A_Start"));
}

TEST(DecorModel, TheNextDaysRoomShowsWhatTheSlotsName) {
    HomeFixture home;
    // No update event is raised here: the objects of the next day's level have to take their look
    // from the stored slot.
    home.Item("Kitchen_A_Bohemian").Select();
    home.PlayDay(2);  // day 2 plays in the kitchen
    EXPECT_TRUE(home.ShownInLevel("Kitchen_A_Bohemian"));
    EXPECT_FALSE(home.ShownInLevel("Kitchen_A_Start"));
}

TEST(DecorModel, TheDecorationMenuRulesInOrder) {
    HomeFixture home;
    DecorBuyManager& decor = home.decor();
    Level* level = LevelManager::Get().currentLevel;  // "Level 1(Clone)", level index 0
    ASSERT_EQ(level->sceneObject().name(), "Level 1(Clone)");
    // The three switches turn on the name, index and flag rules; the fields after them feed those
    // rules, and the last two are the expected answer.
    struct Case {
        const char* what;
        bool names, indexes, flag;
        std::vector<std::string> templates;
        int index;
        bool levelFlag;
        bool present;
        RoomEnum room;
    };
    // Each rule is given a room of its own, Kitchen by name, Car by index and Bed by the level's
    // flag, so the returned room tells which rule answered. When none matches, the result is
    // absent and its room reads Bath.
    const Case cases[] = {
        {"every rule off", false, false, false, {"Level 1"}, 0, true, false, RoomEnum::Bath},
        {"a template name matches its clone", true, false, false, {"Level 1"}, -1, false, true, RoomEnum::Kitchen},
        {"only the name with (Clone) matches",
         true,
         false,
         false,
         {"Level 1(Clone)", "Level 10", "Level"},
         -1,
         false,
         false,
         RoomEnum::Bath},
        {"the global level index", false, true, false, {}, 0, false, true, RoomEnum::Car},
        {"another index", false, true, false, {}, 3, false, false, RoomEnum::Bath},
        {"the level's own flag and room", false, false, true, {}, -1, true, true, RoomEnum::Bed},
        {"the flag rule without the flag", false, false, true, {}, -1, false, false, RoomEnum::Bath},
        {"the first rule that matches wins", true, true, true, {"Level 1"}, 0, true, true, RoomEnum::Kitchen},
    };
    for (const Case& c : cases) {
        // Every setting is written anew in each round, so nothing carries over from the case
        // before.
        decor.isUseTemplateNames = c.names;
        decor.levelsWithDecorBuy = {{RoomEnum::Kitchen, c.templates}};
        decor.isUseGlobalLevelIndex = c.indexes;
        decor.indexesWithDecorBuy = {{RoomEnum::Car, {c.index}}};
        decor.isUseLevelBool = c.flag;
        level->isShouldShowDecorMenuAtEnd = c.levelFlag;
        level->decorMenuType = static_cast<int>(RoomEnum::Bed);
        DecorBuyManager::Result result = decor.IsShouldShowDecorMenuForCurrentLevel(level);
        EXPECT_EQ(result.isPresent, c.present) << c.what;
        EXPECT_EQ(result.roomEnum, c.room) << c.what;
    }
    // Without a level only the index rule can answer.
    decor.isUseGlobalLevelIndex = false;
    // The last case left the name and flag rules switched on, so both of them also meet the null
    // level here.
    EXPECT_FALSE(decor.IsShouldShowDecorMenuForCurrentLevel(nullptr).isPresent);
}

TEST(DecorModel, TheBuyEventNamesThePriceOrTheVideo) {
    HomeFixture home;
    home.SetMoney(500);
    DecorData& bought = home.Item("Living_D_Modern");
    DecorData& watched = home.Item("Living_D_Bohemian");
    // The way an item is sold decides the event's parameters, so the test makes sure it holds one
    // of each kind.
    ASSERT_FALSE(bought.isAdOpening);
    ASSERT_TRUE(watched.isAdOpening);
    home.decor().TryBuyDecor(bought);
    // Marks the item as owned without taking money, as after a watched video; the balance below
    // falls by the first item's price alone.
    home.decor().SetAsBuyed(watched);
    EXPECT_EQ(home.State()["money"], 500 - bought.price);
    auto events = home.Events("RoomItemBuyed");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["Room"], "Living");
    EXPECT_EQ(events[0]["Item"], "Living_D_Modern");
    // Event parameters are texts, so the price is compared as a string, just as the video mark is
    // the word True.
    EXPECT_EQ(events[0]["Price"], std::to_string(bought.price));
    EXPECT_FALSE(events[0].contains("AdsItem"));
    EXPECT_EQ(events[1]["Item"], "Living_D_Bohemian");
    EXPECT_EQ(events[1]["AdsItem"], "True");
    EXPECT_FALSE(events[1].contains("Price"));

    // An owned item, or one the money does not cover, is not bought again.
    home.decor().TryBuyDecor(bought);
    home.SetMoney(10);
    home.decor().TryBuyDecor(home.Item("Living_E_Modern"));
    EXPECT_EQ(home.Events("RoomItemBuyed").size(), 2u);
    EXPECT_EQ(home.State()["money"], 10);
}

TEST(DecorModel, TheRuleTablesReadFromTheScene) {
    HomeFixture home;
    TemplateLibrary& templates = home.app->engine().templates();
    // Builds a detached manager from the given fields; null with the reader's error when they are refused.
    auto build = [&templates](const std::string& fields, std::string& error) {
        templates.Add("Test/Rules", nlohmann::json::parse(R"({"name": "Rules", "root": {"name": "Rules",
            "components": [{"type": "DecorBuyManager", )" + fields + "}]}}"));
        const Template* source = templates.Load("Test/Rules");
        return source ? templates.Build(*source, error) : nullptr;
    };
    std::string error;
    std::unique_ptr<SceneObject> built =
        build(R"("levelsWithDecorBuy": [{"roomEnum": 1, "levelTemplates": ["Level 2", "Level 9"]}],
                 "indexesWithDecorBuy": [{"roomEnum": 4, "levelIndexes": [3, 8]}, {"roomEnum": 0}])",
              error);
    // Stops here on failure, because the next line reads through the pointer.
    ASSERT_TRUE(built) << error;
    auto* manager = built->GetComponent<DecorBuyManager>();
    ASSERT_EQ(manager->levelsWithDecorBuy.size(), 1u);
    EXPECT_EQ(manager->levelsWithDecorBuy[0].roomEnum, RoomEnum::Kitchen);
    EXPECT_EQ(manager->levelsWithDecorBuy[0].levelTemplates, (std::vector<std::string>{"Level 2", "Level 9"}));
    ASSERT_EQ(manager->indexesWithDecorBuy.size(), 2u);
    EXPECT_EQ(manager->indexesWithDecorBuy[0].roomEnum, RoomEnum::Car);
    EXPECT_EQ(manager->indexesWithDecorBuy[0].levelIndexes, (std::vector<int>{3, 8}));
    // An entry may leave out its list and then covers no level; the room is required, as the
    // refused cases show.
    EXPECT_TRUE(manager->indexesWithDecorBuy[1].levelIndexes.empty());

    // Each row pairs bad input with a fragment of the error it must cause. The last row only asks
    // that the message names the field.
    const std::pair<const char*, const char*> refused[] = {
        {R"("levelsWithDecorBuy": {"roomEnum": 1})", "expected a list of {roomEnum, levelTemplates}"},
        {R"("indexesWithDecorBuy": [{"roomEnum": 5, "levelIndexes": [1]}])", "expected a room 0..4"},
        {R"("indexesWithDecorBuy": [{"levelIndexes": [1]}])", "each entry needs a roomEnum and its levelIndexes"},
        {R"("levelsWithDecorBuy": [7])", "each entry needs a roomEnum and its levelTemplates"},
        {R"("indexesWithDecorBuy": [{"roomEnum": 2, "levelIndexes": "3"}])", "indexesWithDecorBuy"},
    };
    for (const auto& [fields, why] : refused) {
        // Cleared so that the message of the row before cannot satisfy this one.
        error.clear();
        EXPECT_FALSE(build(fields, error)) << fields;
        EXPECT_NE(error.find(why), std::string::npos) << fields << ": " << error;
    }
}

TEST(DecorContent, EveryRecordHasItsModelIconNameAndPlace) {
    std::vector<std::string> errors;
    CheckHomeContent(TestEngine::AssetsDirectory(), errors);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The records are broken in different ways: a room outside 0..4, a key listed twice, an unknown
// starting item and a style with two prices instead of three. All must be reported in one run, so
// the check may not stop at its first finding.
TEST(DecorContent, BrokenRecordsAreNamed) {
    ScratchDir dir;
    std::filesystem::create_directories(dir.path() / "resources" / "Home");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the check reads it.
    std::ofstream(dir.path() / "resources" / "Home" / "DecorItems.json")
        << R"({"items": [{"asset": "A", "roomEnum": 9, "decorEnum": 0, "price": 1},
                         {"asset": "B", "roomEnum": 0, "decorEnum": 1, "price": 5, "decorSprite": "decor/B"},
                         {"asset": "B", "roomEnum": 0, "decorEnum": 1, "price": 5}],
              "setDataAsAlreadyBuyed": ["Nobody"]})";
    std::ofstream(dir.path() / "resources" / "Home" / "RoomStyles.json")
        << R"({"styles": [{"asset": "S", "room": 0, "styleName": "Classic", "upgradePrices": [1, 2],
                           "upgrade1": ["B"]}]})";
    std::vector<std::string> errors;
    CheckHomeContent(dir.path(), errors);
    auto has = [&errors](const std::string& text) {
        return std::any_of(errors.begin(), errors.end(), [&](const std::string& e) { return e.find(text) != e.npos; });
    };
    EXPECT_TRUE(has("items[0]: needs asset, roomEnum 0..4"));
    EXPECT_TRUE(has("items[2]: asset B is listed twice"));
    EXPECT_TRUE(has("setDataAsAlreadyBuyed: \"Nobody\" is no listed item"));
    EXPECT_TRUE(has("styles[0]: needs asset, room 0..4, styleName and three upgradePrices"));
    // The first B record is well formed, so the check goes on to what it refers to: its model, its
    // icon and its place in the set of room 0, the living room.
    EXPECT_TRUE(has("B: no model templates/Decor/B.json"));
    EXPECT_TRUE(has("B: no icon sprites/decor/B.png"));
    EXPECT_TRUE(has("B: not placed in Sets/Living"));
}

}  // namespace

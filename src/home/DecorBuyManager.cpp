/*
 * Loads the decoration catalogue once, groups its items by room, and keeps ownership and slot
 * choices in CacheUtil under each item's BuyedKey and SlotKey. Initialize has to run before the
 * catalogue can be searched. A coin purchase runs through TryBuyDecor, BuyDecor and SetAsBuyed;
 * selecting is a separate write that neither checks ownership nor tells placed objects. Three
 * switchable rules decide whether a level offers the menu and for which room.
 */
#include "home/DecorBuyManager.h"

#include <algorithm>

#include "game/base/CacheUtil.h"
#include "game/base/DLog.h"
#include "game/Level.h"
#include "game/LevelManager.h"
#include "game/MainData.h"
#include "home/DecorData.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "services/MyAnalytics.h"

void DecorBuyManager::Initialize() {
    if (initialized_) return;
    initialized_ = true;
    content_ = HomeContent::Load(Engine::Current().contentDirectory());
    for (const std::string& error : content_.errors) Log::Error(error);
    data.clear();
    for (const auto& item : content_.items) {
        // Rooms stand in order of first appearance and items in content order. The stored pointers
        // refer to items that content_ keeps.
        auto entry = std::find_if(data.begin(), data.end(),
                                  [&](const RoomItems& room) { return room.roomEnum == item->roomEnum; });
        if (entry == data.end()) entry = data.insert(data.end(), RoomItems{item->roomEnum, {}});
        entry->decorDatas.push_back(item.get());
    }
    setDataAsAlreadyBuyed.clear();
    for (const std::string& key : content_.startItems) setDataAsAlreadyBuyed.push_back(FindItem(key));
    // Only a first launch writes the starting items, so later choices survive restarts.
    for (DecorData* item : setDataAsAlreadyBuyed) {
        // The default of -1 tells a flag that was never stored from a stored value, and the test
        // runs item by item.
        if (CacheUtil::Get(item->BuyedKey(), -1) != -1) continue;
        CacheUtil::Set(item->SlotKey(), item->playerPrefString);
        // Written after the slot, so the flag also marks that the slot has been filled.
        CacheUtil::Set(item->BuyedKey(), 1);
    }
    SetEnabled(true);
}

const DecorBuyManager::RoomItems* DecorBuyManager::ItemsOf(RoomEnum room) const {
    for (const RoomItems& entry : data)
        if (entry.roomEnum == room) return &entry;
    return nullptr;
}

// Template names are tried first, then the global level index, then the level's own flag; the
// first match decides the room. Without a level only the index rule can answer.
DecorBuyManager::Result DecorBuyManager::IsShouldShowDecorMenuForCurrentLevel(const Level* level) const {
    if (isUseTemplateNames && level) {
        // The listed name is compared with the suffix of an instantiated object added: "Day"
        // matches a level object called "Day(Clone)" and not one called "Day".
        for (const LevelsWithDecorBuy& entry : levelsWithDecorBuy)
            for (const std::string& name : entry.levelTemplates)
                if (name + "(Clone)" == level->sceneObject().name()) return {true, entry.roomEnum};
    }
    if (isUseGlobalLevelIndex) {
        int current = MainData::Get().currentLevel;
        for (const IndexesWithDecorBuy& entry : indexesWithDecorBuy)
            if (std::find(entry.levelIndexes.begin(), entry.levelIndexes.end(), current) != entry.levelIndexes.end())
                return {true, entry.roomEnum};
    }
    if (isUseLevelBool && level && level->isShouldShowDecorMenuAtEnd) {
        RoomEnum room = RoomEnum::Living;
        // A number that maps to no room is logged, and the level then counts as offering no menu.
        if (RoomFromInt(level->decorMenuType, room)) return {true, room};
        Log::Error("Level " + level->sceneObject().name() + " offers the decoration menu of no room (" +
                   std::to_string(level->decorMenuType) + ")");
    }
    // Bath is a filler here, so isPresent has to be tested before the room is used.
    return {false, RoomEnum::Bath};
}

bool DecorBuyManager::IsEnoughMoney(const DecorData& decorData) const {
    // Equality is enough: 100 coins buy an item priced 100.
    return MainData::Get().money >= decorData.price;
}

bool DecorBuyManager::IsBuyed(const DecorData& decorData) const { return decorData.IsBuyed(); }

void DecorBuyManager::TryBuyDecor(DecorData& decorData) {
    if (IsEnoughMoney(decorData) && !IsBuyed(decorData)) BuyDecor(decorData);
}

// Checks neither balance nor ownership; a direct caller must have done what TryBuyDecor does
// first.
void DecorBuyManager::BuyDecor(DecorData& decorData) {
    MainData::Get().AddMoney(-decorData.price, 1, true, false);
    SetAsBuyed(decorData);
}

// Takes no coins, which lets the rewarded-video path grant an item with the same flag and
// analytics event.
void DecorBuyManager::SetAsBuyed(DecorData& decorData) {
    CacheUtil::Set(decorData.BuyedKey(), 1);
    AnalyticsParameters parameters = {{"Room", AnalyticsEnum{RoomName(decorData.roomEnum)}},
                                      {"Item", decorData.playerPrefString}};
    if (decorData.isAdOpening)
        parameters.push_back({"AdsItem", true});
    else
        parameters.push_back({"Price", decorData.price});
    MyAnalytics::LogEvent("RoomItemBuyed", parameters);
}

void DecorBuyManager::SelectDecor(DecorData& decorData) {
    if (isDebug) DLog::DPrintAutoColor("SelectDecor " + decorData.playerPrefString, DLog::green);
    // A slot holds one item key, so this write replaces the earlier choice.
    CacheUtil::Set(decorData.SlotKey(), decorData.playerPrefString);
}

// With its slot emptied, a DecorEntity marked as start item becomes the one to show.
void DecorBuyManager::DeselectDecor(DecorData& decorData) { CacheUtil::Set(decorData.SlotKey(), std::string()); }

void DecorBuyManager::TestIsShouldShowUICurrentLevel() const {
    Result result = IsShouldShowDecorMenuForCurrentLevel(LevelManager::Get().currentLevel);
    Log::Info(std::string(result.isPresent ? "True" : "False") + " " + RoomName(result.roomEnum));
}

void DecorBuyManager::TestDebugWhatIsBuyed() const {
    for (const RoomItems& room : data)
        for (const DecorData* item : room.decorDatas)
            Log::Info("Item: " + item->playerPrefString + ", Category: " + RoomName(room.roomEnum) +
                      ", IsBuyed: " + (item->IsBuyed() ? "True" : "False") +
                      ", IsSelected: " + (item->IsSelected() ? "True" : "False"));
}

// Sets the flag alone, with no charge and no analytics event.
void DecorBuyManager::TestBuy() {
    DecorData* item = FindItem(testDecor);
    if (!item) return;
    CacheUtil::Set(item->BuyedKey(), 1);
    Log::Info("Test buy of " + item->playerPrefString);
}

void DecorBuyManager::TestSelect() {
    DecorData* item = FindItem(testDecor);
    if (!item) return;
    // The slot is written without raising DecorEntity's update event, so placed objects are not
    // told here.
    item->Select();
    Log::Info("Test select of " + item->playerPrefString);
}

/*
 * Keeps a style's upgrade level in the saved cache and applies its item groups to the room as the
 * level grows. A purchase saves the higher level and then calls Select, which reads that level
 * back, selects the items and records the style in the room slots. Select and Deselect end by
 * raising the update event of the decoration entities.
 */
#include "home/RoomData.h"

#include <algorithm>

#include "ads/AdsManager.h"
#include "game/base/CacheUtil.h"
#include "game/MainData.h"
#include "game/base/SaveKeys.h"
#include "home/DecorData.h"
#include "home/DecorEntity.h"

int RoomData::CurrentUpgradeLevel() const {
    // A saved level outside the three upgrades is damage; within them, every
    // sum and price index stays in range.
    const int saved = CacheUtil::Get(SaveKeys::roomUpgradeLevelPrefix + asset, 0);
    return std::clamp(saved, 0, static_cast<int>(upgradePrices.size()));
}

void RoomData::SetCurrentUpgradeLevel(int level) { CacheUtil::Set(SaveKeys::roomUpgradeLevelPrefix + asset, level); }

std::string RoomData::RoomSlotKey(int group) const {
    return std::string(RoomName(room)) + SaveKeys::roomStyleSlotInfix + std::to_string(group);
}

std::string RoomData::RoomSlot(int group) const { return CacheUtil::Get(RoomSlotKey(group), std::string()); }

void RoomData::SetRoomSlot(int group, const std::string& styleAsset) { CacheUtil::Set(RoomSlotKey(group), styleAsset); }

const std::vector<DecorData*>& RoomData::Group(int group) const {
    return group == 1 ? upgrade1 : group == 2 ? upgrade2 : upgrade3;
}

bool RoomData::IsHaveMoneyForUpgrade() const {
    int level = CurrentUpgradeLevel();
    if (level < 0 || level >= 3) return false;
    int price = upgradePrices[static_cast<std::size_t>(level)];
    return price > 0 && MainData::Get().money >= price;
}

// Applies the groups up to the saved level plus t, without changing that level: at level 1, t = 1
// applies groups 1 and 2.
void RoomData::Select(int t) {
    int total = t + CurrentUpgradeLevel();
    for (int group = 1; group <= 3 && total >= group; ++group) {
        for (DecorData* item : Group(group))
            if (item) item->Select();
        SetRoomSlot(group, asset);
    }
    DecorEntity::RaiseUpdateEvent();
}

void RoomData::Deselect() {
    int level = CurrentUpgradeLevel();
    for (int group = 1; group <= 3 && level >= group; ++group) {
        for (DecorData* item : Group(group))
            if (item) item->Deselect();
        // Another style of the same room may have taken the slot since, and its entry must stay.
        if (RoomSlot(group) == asset) SetRoomSlot(group, "");
    }
    DecorEntity::RaiseUpdateEvent();
}

RoomData::Step RoomData::BuyNextUpgrade(std::function<void()> onAdReward) {
    int level = CurrentUpgradeLevel();
    if (level > 2 || level < 0) return Step::Nothing;
    int price = upgradePrices[static_cast<std::size_t>(level)];
    if (price <= 0) {
        // The callback keeps a pointer to this style, so the style must still exist when the
        // reward arrives.
        AdsManager::ShowRewardAds([this, onAdReward = std::move(onAdReward)] {
            if (CurrentUpgradeLevel() >= 3) return;  // a reward that arrives after the style was maxed
            // The level is read again, because it may have changed between the request and the
            // reward.
            SetCurrentUpgradeLevel(CurrentUpgradeLevel() + 1);
            Select(0);
            if (onAdReward) onAdReward();
        });
        return Step::AdRequested;
    }
    if (!IsHaveMoneyForUpgrade()) return Step::Nothing;
    MainData::Get().AddMoney(-price, 1, true, false);
    // Saved before Select(0), which would otherwise apply only the groups of the old level.
    SetCurrentUpgradeLevel(level + 1);
    Select(0);
    return Step::Raised;
}

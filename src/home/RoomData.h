#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "home/home_types.h"

class DecorData;

// One style of one location: its three price steps and its three groups of
// items, applied to the location's slots as its upgrade level grows (0..3).
class RoomData {
public:
    // What a buy step did.
    enum class Step { Nothing, Raised, AdRequested };

    std::string asset;  // the asset name: part of the level key and written to the room slots
    RoomEnum room = RoomEnum::Living;
    std::string styleSprite;
    std::string styleName;
    std::array<int, 3> upgradePrices{};  // entry L: price from L to L + 1; <= 0: a rewarded video
    std::vector<DecorData*> upgrade1, upgrade2, upgrade3;

    int CurrentUpgradeLevel() const;
    void SetCurrentUpgradeLevel(int level);
    bool IsMaxed() const { return CurrentUpgradeLevel() == 3; }
    std::string RoomSlotKey(int group) const;  // group 1..3
    std::string RoomSlot(int group) const;
    void SetRoomSlot(int group, const std::string& styleAsset);

    bool IsHaveMoneyForUpgrade() const;
    void Select(int t);
    void Deselect();
    // One step up: paid at once, or by a rewarded video whose reward raises the
    // level, selects the items and then runs onAdReward.
    Step BuyNextUpgrade(std::function<void()> onAdReward = nullptr);

    // Developer aids.
    void SetStyleLevel(int level) { SetCurrentUpgradeLevel(level); }
    void TestSelect() { Select(0); }
    void TestDeselect() { Deselect(); }

private:
    const std::vector<DecorData*>& Group(int group) const;
};

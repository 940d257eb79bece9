#pragma once

#include <string>

#include "game/base/SaveKeys.h"
#include "home/home_types.h"

class DecorEntity;

// One decoration item: its room and slot, its price (or a rewarded video) and
// its shop icon. Its key is the asset's name; the owned flag and the slot's
// selection live in the preference store.
class DecorData {
public:
    DecorEntity* inSceneEntity = nullptr;  // the last placed object that showed it
    RoomEnum roomEnum = RoomEnum::Living;
    DecorEnum decorEnum = DecorEnum::first;
    int price = 0;
    std::string decorSprite;
    std::string playerPrefString;  // the item key: always the asset name
    bool isAdOpening = false;

    std::string SlotKey() const { return ::SlotKey(roomEnum, decorEnum); }
    std::string BuyedKey() const { return SaveKeys::decorBoughtPrefix + playerPrefString; }
    bool IsBuyed() const;
    bool IsSelected() const;
    void Select();
    void Deselect();
};

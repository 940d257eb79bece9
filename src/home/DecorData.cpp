/*
 * Reads an item's owned flag and slot choice straight from CacheUtil, while changes of the choice
 * go through DecorBuyManager and are dropped without one.
 */
#include "home/DecorData.h"

#include "game/base/CacheUtil.h"
#include "home/DecorBuyManager.h"

bool DecorData::IsBuyed() const { return CacheUtil::Get(BuyedKey(), 0) == 1; }

bool DecorData::IsSelected() const { return CacheUtil::Get(SlotKey(), std::string()) == playerPrefString; }

void DecorData::Select() {
    if (DecorBuyManager* manager = DecorBuyManager::Find()) manager->SelectDecor(*this);
}

void DecorData::Deselect() {
    if (DecorBuyManager* manager = DecorBuyManager::Find()) manager->DeselectDecor(*this);
}

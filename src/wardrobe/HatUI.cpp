/*
 * Ties the shared head cell logic to hats by reading the hat list and forwarding selection,
 * purchase and preview to the hat operations of HairHatManager.
 */
#include "wardrobe/HatUI.h"

#include "wardrobe/DressManager.h"
#include "wardrobe/HairHatManager.h"

const DressData* HatUI::Item() const {
    const auto& list = DressManager::Get().hatDressDataList;
    // Null for a cell number beyond the list, so the base class can skip the action.
    return dressNum >= 0 && dressNum < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(dressNum)] : nullptr;
}
const DressData* HatUI::PreviewedItem() const { return HairHatManager::Get().previewHatDressData; }
bool HatUI::IsSelectedItem(const DressData& item) const { return HairHatManager::Get().IsSelectedHat(item); }
HeadItemUI::BuyOperation HatUI::TryBuy() const { return &HairHatManager::TryBuyHat; }
void HatUI::Change(const DressData& item) const { HairHatManager::Get().ChangeHat(item); }
void HatUI::PreviewChange(const DressData& item) const { HairHatManager::Get().PreviewChangeHat(item); }

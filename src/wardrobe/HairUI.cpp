/*
 * Ties the shared head cell logic to hair by reading the hair list and forwarding selection,
 * purchase and preview to the hair operations of HairHatManager.
 */
#include "wardrobe/HairUI.h"

#include "wardrobe/DressManager.h"
#include "wardrobe/HairHatManager.h"

const DressData* HairUI::Item() const {
    const auto& list = DressManager::Get().hairDressDataList;
    // A cell number outside the list gives null, which the base class checks before acting.
    return dressNum >= 0 && dressNum < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(dressNum)] : nullptr;
}
const DressData* HairUI::PreviewedItem() const { return HairHatManager::Get().previewHairDressData; }
bool HairUI::IsSelectedItem(const DressData& item) const { return HairHatManager::Get().IsSelectedHair(item); }
HeadItemUI::BuyOperation HairUI::TryBuy() const { return &HairHatManager::TryBuyHair; }
void HairUI::Change(const DressData& item) const { HairHatManager::Get().ChangeHair(item); }
void HairUI::PreviewChange(const DressData& item) const { HairHatManager::Get().PreviewChangeHair(item); }

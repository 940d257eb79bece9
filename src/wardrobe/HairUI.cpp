#include "wardrobe/HairUI.h"

#include "wardrobe/DressManager.h"
#include "wardrobe/HairHatManager.h"

const DressData* HairUI::Item() const {
    const auto& list = DressManager::Instance()->hairDressDataList;
    return dressNum >= 0 && dressNum < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(dressNum)] : nullptr;
}
const DressData* HairUI::PreviewedItem() const { return HairHatManager::Instance()->previewHairDressData; }
bool HairUI::IsSelectedItem(const DressData& item) const { return HairHatManager::Instance()->IsSelectedHair(item); }
HeadItemUI::BuyOperation HairUI::TryBuy() const { return &HairHatManager::TryBuyHair; }
void HairUI::Change(const DressData& item) const { HairHatManager::Instance()->ChangeHair(item); }
void HairUI::PreviewChange(const DressData& item) const { HairHatManager::Instance()->PreviewChangeHair(item); }

#pragma once

#include "wardrobe/ShopCell.h"

class HairHatManager;

// A hair or hat cell of the wardrobe shop: item dressNum of its list. The two
// kinds differ only in the list and the manager operations they use.
class HeadItemUI : public ShopCell {
public:
    int dressNum = 0;

    void Init(int index, SkinShopPanel& panel);
    void UpdateInfo() override;
    void UpdateButtonState() override;
    void PreviewSkin() override;
    void BuySkin() override;
    void AdsBuySkin() override;
    void DressCurrentDress() override;

protected:
    virtual const DressData* Item() const = 0;
    virtual const DressData* PreviewedItem() const = 0;
    virtual bool IsSelectedItem(const DressData& item) const = 0;
    using BuyOperation = bool (HairHatManager::*)(const DressData&);
    // TryBuyHair or TryBuyHat.
    virtual BuyOperation TryBuy() const = 0;
    virtual void Change(const DressData& item) const = 0;
    virtual void PreviewChange(const DressData& item) const = 0;
    // The ad event's description format, "hair{0}" or "hat{0}", without its number.
    virtual const char* EventPrefix() const = 0;
};

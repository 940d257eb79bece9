#pragma once

#include "wardrobe/ShopCell.h"

// An outfit cell of the wardrobe shop: shop outfit skinNum.
class SkinUI : public ShopCell {
    TENDRELL_COMPONENT(SkinUI)
public:
    Button* giftButton = nullptr;
    int skinNum = 0;

    void Init(int index, SkinShopPanel& panel);
    void UpdateInfo() override;
    void UpdateButtonState() override;
    void PreviewSkin() override;
    void BuySkin() override;
    void AdsBuySkin() override;
    void DressCurrentDress() override;

private:
    const DressData* Item() const;
};

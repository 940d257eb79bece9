/*
 * Supplies the hair-specific answers that HeadItemUI asks for through its virtual methods, and
 * holds no state of its own.
 */
#pragma once

#include "wardrobe/HeadItemUI.h"

// A hair cell of the wardrobe shop.
class HairUI : public HeadItemUI {
    TENDRELL_COMPONENT(HairUI)
protected:
    const DressData* Item() const override;
    const DressData* PreviewedItem() const override;
    bool IsSelectedItem(const DressData& item) const override;
    // Returns the operation without running it, so the caller decides when to buy.
    BuyOperation TryBuy() const override;
    void Change(const DressData& item) const override;
    void PreviewChange(const DressData& item) const override;
    const char* EventPrefix() const override { return "hair"; }
};

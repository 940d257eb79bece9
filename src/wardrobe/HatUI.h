/*
 * Supplies the hat-specific answers that HeadItemUI asks for through its virtual methods, and
 * holds no state of its own.
 */
#pragma once

#include "wardrobe/HeadItemUI.h"

// A hat cell of the wardrobe shop.
class HatUI : public HeadItemUI {
    TENDRELL_COMPONENT(HatUI)
protected:
    const DressData* Item() const override;
    const DressData* PreviewedItem() const override;
    bool IsSelectedItem(const DressData& item) const override;
    // A member pointer, which the base class can keep in an ad callback without keeping the cell.
    BuyOperation TryBuy() const override;
    void Change(const DressData& item) const override;
    void PreviewChange(const DressData& item) const override;
    const char* EventPrefix() const override { return "hat"; }
};

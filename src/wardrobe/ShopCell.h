#pragma once

#include <string>

#include "platform/engine/Component.h"

class Button;
class Image;
class SkinShopPanel;
class TextLabel;
struct DressData;

// What every wardrobe shop cell is made of: the icon (its preview button),
// the preview marker, and one of three buttons under it: buy (with the price),
// watch a video, or choose. Outfit, hair and hat cells derive from it.
class ShopCell : public Component {
public:
    Button* selectButton = nullptr;
    Button* previewButton = nullptr;
    Button* buyButton = nullptr;
    Button* adsBuyButton = nullptr;
    Image* skinImage = nullptr;
    Image* lockImage = nullptr;
    TextLabel* priceText = nullptr;
    TextLabel* selectText = nullptr;
    Image* checkImage = nullptr;
    SceneObject* perviewFrame = nullptr;
    const DressData* dressData = nullptr;
    SkinShopPanel* skinShopPanel = nullptr;

    static constexpr float kWidth = 240.0f;
    static constexpr float kHeight = 200.0f;

    // Builds the cell's widgets under its own object.
    void Build();
    void InitButtons();
    virtual void UpdateInfo() = 0;
    virtual void UpdateButtonState() = 0;
    virtual void PreviewSkin() = 0;
    virtual void BuySkin() = 0;
    virtual void AdsBuySkin() = 0;
    virtual void DressCurrentDress() = 0;

protected:
    // Hides the marker and the three buttons, and shows the item's icon and price.
    void ResetLook();
    void ShowSelect(bool isSelected);
    // The price label is dimmed while the player cannot pay it.
    void DimPriceIfTooDear();
    // Buy interactable with the money, the video button while a video is ready.
    void UpdateMoneyAndVideoButtons();
    // The cell and then the whole panel show the new state.
    void RefreshAll();
};

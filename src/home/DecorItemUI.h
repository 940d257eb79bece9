#pragma once

#include "platform/engine/Component.h"

class Button;
class DecorData;
class Image;
class SceneObject;
class TextLabel;

// One cell of the decoration shop: the item's icon, name and price, and one
// of buy, watch-an-ad, select, or the selected marker.
class DecorItemUI : public Component {
    TENDRELL_COMPONENT(DecorItemUI)
public:
    static constexpr float kWidth = 300.0f;
    static constexpr float kHeight = 470.0f;
    // A bought item is selected at once.
    static constexpr bool IsBuyAndSelect = true;

    DecorData* decorData = nullptr;
    Image* image = nullptr;
    TextLabel* descriptionText = nullptr;
    TextLabel* priceText = nullptr;
    Button* buttonBuy = nullptr;
    Button* buttonSelect = nullptr;
    Button* buttonAdBuy = nullptr;
    SceneObject* buttonSelected = nullptr;

    void SetupOutlook(DecorData& item);

protected:
    void OnCreate() override;

private:
    void Choose();
    void BuildLayout();
};

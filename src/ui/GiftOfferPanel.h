#pragma once

#include "ui/PanelBase.h"

class Button;
class Image;
class SceneObject;
class TextLabel;

// Offered after a level that gives an outfit: shows the outfit and gives it
// to the heroine, who wears it from the next day on for the gift's stretch.
class GiftOfferPanel : public PanelBase {
    TENDRELL_COMPONENT(GiftOfferPanel)
public:
    SceneObject* giftPanel = nullptr;
    Button* getGiftButton = nullptr;
    Button* noThanksButton = nullptr;
    Image* giftImage = nullptr;
    TextLabel* infoText = nullptr;

    void InitButtons() override;
    void UpdateInfo() override;
    void HidePanel() override;

protected:
    void BuildLayout() override;
    void OnFrame() override;

private:
    void Take();
    void NoThanks();
};

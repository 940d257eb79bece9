#pragma once

#include <string>

#include "ui/PanelBase.h"

class Button;
class Image;
class TextLabel;

// Offered after a level that ends with a special level: names it, shows the
// coins that come with it and starts its chain of bonus levels.
class SpecialLevelOfferPanel : public PanelBase {
    TENDRELL_COMPONENT(SpecialLevelOfferPanel)
public:
    Button* startSpecialLevelButton = nullptr;
    Button* noThanksButton = nullptr;
    TextLabel* infoText = nullptr;
    TextLabel* levelNameText = nullptr;
    TextLabel* adsRewardText = nullptr;
    Image* specialLevelImage = nullptr;

    void InitButtons() override;
    void UpdateInfo() override;
    // The localized title of a special level; a name not known is shown as it is.
    static std::string LevelTitle(const std::string& bonusLevelName);

protected:
    void BuildLayout() override;
    void OnFrame() override;

private:
    void Take();
    void NoThanks();
};

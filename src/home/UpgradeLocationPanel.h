#pragma once

#include <vector>

#include "ui/PanelBase.h"

class Button;
class ChooseUpgradeLocation;
class SceneObject;
class StyleUpgradeUI;
class TextLabel;

// Upgrade mode: the chosen location's styles as cells with their level pips,
// the chosen style's level, and one action: pay, watch a video, or the max
// mark. The location row is its companion; the back button leaves the mode.
class UpgradeLocationPanel : public PanelBase {
    TENDRELL_COMPONENT(UpgradeLocationPanel)
public:
    Button* prevStylesButton = nullptr;
    Button* nextStylesButton = nullptr;
    Button* upgradeButton = nullptr;
    Button* adsUpgradeButton = nullptr;
    SceneObject* maxButton = nullptr;
    Button* backButton = nullptr;
    std::vector<StyleUpgradeUI*> styleUpgrades;
    TextLabel* styleInfoText = nullptr;
    int currentChoosedStyleNum = 0;
    TextLabel* upgradePriceButtonText = nullptr;
    int stylesCount = 0;
    ChooseUpgradeLocation* chooseUpgradeLocation = nullptr;
    int middleNum = 1;

    void InitButtons() override;
    void UpdateInfo() override;
    void ChangeLocation();
    void UpdateInfoInPanel();
    void UpdateLocalization();
    void NextStyles();
    void PrevStyles();
    void UpgradeStyle();
    void SelectStyle(int num);
    void Back();

protected:
    void BuildLayout() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void BuildLocationRow(SceneObject& panel);
    int languageListener_ = 0;
};

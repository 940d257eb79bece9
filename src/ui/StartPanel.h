#pragma once

#include "ui/PanelBase.h"

class Button;
class ProgressTrimesterPanel;
class SceneObject;

// The screen before the first level of each week: the trimester strip, the
// play button and the way to the wardrobe; the play HUD stays hidden while it
// is shown.
class StartPanel : public PanelBase {
    TENDRELL_COMPONENT(StartPanel)
public:
    ProgressTrimesterPanel* trimesterPanel = nullptr;
    Button* startButton = nullptr;
    Button* tapToPlayButton = nullptr;
    Button* toDressModeButton = nullptr;
    Button* toUpgradeLocationsModeButton = nullptr;
    SceneObject* notifi = nullptr;  // badge on the upgrade button: an upgrade can be bought

    void InitButtons() override;
    void UpdateInfo() override;
    void HidePanel() override;
    void ShowBars();
    void ToDressMode();
    void ToUpgradeMode();

protected:
    void BuildLayout() override;

private:
    void Play();
    void BuildUpgradeButton(SceneObject& panel);
};

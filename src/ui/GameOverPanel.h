#pragma once

#include "ui/PanelBase.h"

class Button;

// Shown alone when a stat has fallen below 1: replay the level or skip it
// after a rewarded ad, or restart the week at once.
class GameOverPanel : public PanelBase {
    TENDRELL_COMPONENT(GameOverPanel)
public:
    Button* restartWeekButton = nullptr;
    Button* restartLevelButton = nullptr;
    Button* skipLevelButton = nullptr;

    void InitButtons() override;
    // Nothing to fill; the ad buttons follow the video's readiness from the first frame.
    void UpdateInfo() override;

protected:
    void BuildLayout() override;
    void OnFrame() override;

private:
    void Wire(Button& button, void (GameOverPanel::*action)());
    void RestartLevel();
    void RestartWeek();
    void SkipLevel();
};

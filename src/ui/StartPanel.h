#pragma once

#include "ui/PanelBase.h"

class Button;
class ProgressTrimesterPanel;

// The screen before the first level of each week: the trimester strip and
// the play button; the play HUD stays hidden while it is shown.
class StartPanel : public PanelBase {
    TENDRELL_COMPONENT(StartPanel)
public:
    ProgressTrimesterPanel* trimesterPanel = nullptr;
    Button* startButton = nullptr;
    Button* tapToPlayButton = nullptr;

    void InitButtons() override;
    void UpdateInfo() override;
    void HidePanel() override;
    void ShowBars();

protected:
    void BuildLayout() override;

private:
    void Play();
};

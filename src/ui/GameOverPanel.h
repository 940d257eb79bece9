#pragma once

#include <string>

#include "game/GameRules.h"
#include "ui/PanelBase.h"

class Button;
class Image;
class TextLabel;

// Shown alone when a stat has fallen below 1: it says which bar ran out (with
// that bar's icon), and offers to replay the level or skip it after a rewarded
// ad, or to restart the week at once.
class GameOverPanel : public PanelBase {
    TENDRELL_COMPONENT(GameOverPanel)
public:
    Button* restartWeekButton = nullptr;
    Button* restartLevelButton = nullptr;
    Button* skipLevelButton = nullptr;
    TextLabel* causeText = nullptr;
    Image* causeIcon = nullptr;

    // The bars below 1, one line each, in the player's language.
    static std::string CauseText(const GameRules::Stats& stats);

    void InitButtons() override;
    // The cause; the ad buttons follow the video's readiness from the first frame.
    void UpdateInfo() override;

protected:
    void BuildLayout() override;
    void OnFrame() override;

private:
    void Wire(Button& button, void (GameOverPanel::*action)());
    void ShowCause();
    void RefreshAdButtons();
    void RestartLevel();
    void RestartWeek();
    void SkipLevel();
};

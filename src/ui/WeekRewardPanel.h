#pragma once

#include "ui/PanelBase.h"

class Button;
class TextLabel;

// Shown after the last level of a week: pays the week reward, or the reward
// multiplied after a rewarded ad, or restarts the week after a rewarded ad.
class WeekRewardPanel : public PanelBase {
    TENDRELL_COMPONENT(WeekRewardPanel)
public:
    Button* adsRewardButton = nullptr;
    Button* rewardButton = nullptr;
    Button* adsRestartButton = nullptr;
    TextLabel* rewardText = nullptr;
    TextLabel* adsRewardText = nullptr;
    TextLabel* weekText = nullptr;

    void InitButtons() override;
    void UpdateInfo() override;
    void GetReward() override;
    void GetAdsReward() override;
    void AdsRestartWeek();

protected:
    void BuildLayout() override;
    void OnFrame() override;

private:
    void GrantAdsReward();
    void RefreshAdButtons();
};

#pragma once

#include "ui/PanelBase.h"

class Button;

// Shown alone at the level that ends the story; its one button lets the game go on.
class OfferRestartGamePanel : public PanelBase {
    TENDRELL_COMPONENT(OfferRestartGamePanel)
public:
    Button* restartGame = nullptr;

    void InitButtons() override;
    void UpdateInfo() override {}

protected:
    void BuildLayout() override;
};

#pragma once

#include "ui/PanelBase.h"

class Button;

// Shown alone at the level that ends the story: one button lets the game go
// on from the start, the other opens the second chapter's loader screen.
class OfferRestartGamePanel : public PanelBase {
    TENDRELL_COMPONENT(OfferRestartGamePanel)
public:
    Button* restartGame = nullptr;
    Button* chapter2 = nullptr;

    void InitButtons() override;
    void UpdateInfo() override {}

protected:
    void BuildLayout() override;
};

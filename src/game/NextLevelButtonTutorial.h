#pragma once

#include "game/TutorialBase.h"

class Button;
class SceneObject;

// The pointing hand on the result panel's next-level button: shown from the
// first play until the button is pressed once, then never again.
class NextLevelButtonTutorial : public TutorialBase {
    TENDRELL_COMPONENT(NextLevelButtonTutorial)
public:
    SceneObject* tutrHand = nullptr;
    SceneObject* tutrSpotlight = nullptr;  // may be absent: shown and hidden with the hand
    Button* nextLevelButton = nullptr;

    void StartTutorial() override;
    void CompleteTutr();
    bool isShowing() const override { return listener_ >= 0; }

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void PlaceHand(float nudge);
    void ShowHint(bool shown);

    bool tutrComplete = false;
    int listener_ = -1;
    float nudgeSeconds_ = 0.0f;
    float handLeft_ = 0.0f;
    float handRight_ = 0.0f;
    bool handPlaced_ = false;
};

#pragma once

#include "game/base/SaveKeys.h"
#include "game/TutorialBase.h"

class Button;
class SceneObject;

// The overlay that points at the start panel's upgrade button on the seventh
// day. It is done when the player first leaves upgrade mode after seeing it.
class UpgradeRoomTutorial : public TutorialBase {
    TENDRELL_COMPONENT(UpgradeRoomTutorial)
public:
    static constexpr const char* kKey = SaveKeys::UpgradeRoomTutorial;

    SceneObject* tutrPanel = nullptr;
    Button* upgradeRoomButton = nullptr;
    Button* backButton = nullptr;

    void StartTutorial() override;
    void CompleteTutr();
    bool isComplete() const { return tutrComplete; }
    // Shown and not yet done: from the overlay until the player leaves upgrade mode.
    bool isShowing() const override { return backListener_ != 0; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void BuildLayout();
    void Bind();
    bool tutrComplete = false;
    int backListener_ = 0;
    int upgradeListener_ = 0;
};

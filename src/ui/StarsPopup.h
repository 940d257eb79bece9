#pragma once

#include <memory>

#include "platform/engine/Component.h"

class Animator;
class Button;
class TextLabel;

// The rate-the-app popup: one to five stars, then send, not now or never. A
// rating of at least the setting's minimum opens the store page. Closing it
// marks it as seen and, when the window queue opened it, lets the queue go on.
class StarsPopup : public Component {
    TENDRELL_COMPONENT(StarsPopup)
public:
    static constexpr int kStars = 5;

    TextLabel* mainText = nullptr;
    TextLabel* sendButton = nullptr;
    TextLabel* notNowButton = nullptr;
    TextLabel* neverButton = nullptr;
    SceneObject* starsHolder = nullptr;
    Button* send = nullptr;

    void OpenPanel(bool isFromSettings);
    void StarClicked(SceneObject& star);
    void SendButtonClick();
    void NotNowButton();
    void NeverButton();
    void ClosePopup();
    void CloseEvent();

    int stars() const { return starsNum; }
    bool opensStorePage() const { return openUrl; }

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    void BuildLayout();
    void WireButtons();
    void LightStars(int last);

    Animator* animator = nullptr;
    bool openUrl = true;
    int starsNum = kStars;
    bool isFromSettings = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

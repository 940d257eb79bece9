#pragma once

#include <string>

#include "ads/ads_types.h"
#include "platform/engine/Component.h"

class Animator;
class SceneObject;
class TextLabel;

// A short note over the bottom of the play screen that fades in, stays a
// moment and fades out. The game says with it, in the player's language, why a
// rewarded video paid nothing, instead of only greying the video buttons.
// Unscaled time, so a note stays its while even with the game clock stopped.
class Toast : public Component {
    TENDRELL_COMPONENT(Toast)
public:
    static constexpr float kSeconds = 2.8f;

    // The note's widgets under root, hidden; the component sits on them.
    static Toast& Build(SceneObject& root);
    static std::string VideoMissText(RewardMiss miss);

    void Show(const std::string& text);
    // The latest note, kept after it has faded.
    const std::string& text() const { return text_; }
    bool showing() const { return left_ > 0.0f; }

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

private:
    TextLabel* label_ = nullptr;
    Animator* animator_ = nullptr;
    std::string text_;
    float left_ = 0.0f;
    int missListener_ = 0;
};

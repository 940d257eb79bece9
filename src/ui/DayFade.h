#pragma once

#include "platform/engine/Component.h"

class Image;
class SceneObject;

// A short fade from dusk over the 3D scene whenever a new day's level is
// built, instead of a hard cut in one frame. It lies under every widget of the
// HUD, so the bars and panels stay readable, and takes no presses. One
// full-screen quad while it runs, nothing while it is idle.
class DayFade : public Component {
    TENDRELL_COMPONENT(DayFade)
public:
    static constexpr float kHoldSeconds = 0.08f;
    static constexpr float kFadeSeconds = 0.42f;

    // The quad as the first child of root (drawn first), with the component on it.
    static DayFade& Build(SceneObject& root);

    // Starts the fade at full cover; the level sequencer's count of built levels starts it by itself.
    void Play();
    float alpha() const;
    int count() const { return count_; }

protected:
    void OnFrame() override;

private:
    void Apply();

    Image* quad_ = nullptr;
    float elapsed_ = kHoldSeconds + kFadeSeconds;  // idle
    int count_ = 0;
    int levelsSeen_ = -1;
};

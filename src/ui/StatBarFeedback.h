#pragma once

#include <string>

#include <glm/glm.hpp>

#include "platform/engine/Component.h"

class Image;
class SceneObject;
class TextLabel;

// How a stat bar answers a change, read at a glance: a glow around the bar in
// the gain or loss colour, and the change itself ("+20", "-40") in a small chip
// that floats up from the bar and fades. The coin counter floats its changes
// the same way, without a glow. Unscaled time; nothing is drawn while it is idle.
class StatBarFeedback : public Component {
    TENDRELL_COMPONENT(StatBarFeedback)
public:
    static constexpr float kGlowSeconds = 0.6f;
    static constexpr float kFloatSeconds = 1.3f;
    static constexpr float kFadeFrom = 0.6f;  // of the float, when the chip starts to fade
    static constexpr float kRise = 60.0f;     // canvas pixels over the whole float
    static constexpr float kGlowAlpha = 0.85f;

    Image* glow = nullptr;       // behind the bar, a little larger; none for the coin counter
    Image* deltaChip = nullptr;  // the floating chip
    TextLabel* deltaText = nullptr;

    // Starts both for a change of the bar; a change of 0 ends what shows and clears the last text.
    void Play(int change);
    static std::string DeltaText(int change);

    // The text of the latest change ("" after a change of 0).
    const std::string& lastDelta() const { return lastDelta_; }
    // "gain" or "loss" while the glow shows, else "".
    std::string glowing() const;
    bool floating() const { return floatLeft_ > 0.0f; }

protected:
    void OnFrame() override;

private:
    void Step(float seconds);
    void Hide();

    std::string lastDelta_;
    bool gain_ = true;
    float glowLeft_ = 0.0f;
    float floatLeft_ = 0.0f;
    glm::vec2 chipMin_{0.0f};  // the chip's resting place
    glm::vec2 chipMax_{0.0f};
    bool placed_ = false;
};

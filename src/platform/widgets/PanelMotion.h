#pragma once

#include <unordered_map>
#include <glm/glm.hpp>

class Animator;
class Engine;
class SceneObject;
struct PanelMotionFlags;

// How an object driven by its Animator looks this frame.
struct UiMotion {
    bool visible = true;
    bool interactive = true;  // false while hidden or fading out
    float alpha = 1.0f;
    glm::vec2 offset{0.0f};   // canvas pixels
    float scale = 1.0f;       // about the centre of the object's rectangle
    glm::vec4 flash{0.0f};    // colour mixed in, amount in w
};

// Turns animation parameters into interface motion, by the flags the game
// names (PanelMotionFlags). An Animator with a show flag shows its object
// while one is true: it slides up a little and fades in, and slides and fades
// out when all turn false, then is not drawn. The gain and loss triggers flash
// it the palette's gain or loss colour; the pop trigger pops its scale. Triggers are consumed when
// their animation starts. Only animators on a canvas move this way.
class PanelMotion {
public:
    static constexpr float kShowSeconds = 0.25f;
    static constexpr float kFlashSeconds = 0.4f;
    static constexpr float kPopSeconds = 0.3f;
    static constexpr float kSlideDistance = 48.0f;
    static constexpr float kPopScale = 0.15f;

    // Moves the motion of every active Animator on a canvas on by seconds of unscaled time.
    void Advance(const Engine& engine, float seconds);
    // An Animator never advanced shows its flag at once.
    UiMotion MotionOf(const Animator& animator, const PanelMotionFlags& flags) const;
    // Something is still moving.
    bool animating() const { return animating_; }

    static bool HasShowFlag(const Animator& animator, const PanelMotionFlags& flags);
    static bool WantsShown(const Animator& animator, const PanelMotionFlags& flags);

private:
    struct State {
        const SceneObject* owner = nullptr;
        float shown = 0.0f;  // 0 hidden .. 1 shown
        bool target = false;
        float flashLeft = 0.0f;
        bool flashPlus = true;
        float popLeft = 0.0f;
        bool seen = false;
    };

    std::unordered_map<const Animator*, State> states_;
    bool animating_ = false;
};

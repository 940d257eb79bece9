#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "game/base/Manager.h"

struct Touch;

// Turns single-finger strokes into swipes and double taps. One finger is
// tracked from its touch-down until it swipes, lifts or is cancelled; each
// touch-down gives at most one swipe.
class SwipeManager : public Manager<SwipeManager, SingletonKind::Standard> {
    TENDRELL_COMPONENT(SwipeManager)
public:
    using Callback = std::function<void()>;

    Callback OnSwipeLeft;
    Callback OnSwipeRight;
    Callback OnSwipeUp;
    Callback OnSwipeDown;
    Callback OnDoubleTap;

    // Travel in pixels that counts as a swipe.
    static constexpr float kMinForMove = 20.0f;
    // The wait that arms the double tap once a first touch has ended.
    static constexpr float kDoubleTapDelay = 0.5f;

    int trackedFinger() const { return touchId; }

protected:
    void OnFrame() override;

private:
    void Track(const Touch& touch);
    void Swipe(glm::vec2 delta) const;
    static void Raise(const Callback& callback);

    int touchId = -1;
    glm::vec2 startPos{0.0f};
    float minForMove = kMinForMove;
    float delay = 0.0f;
};

/*
 * Follows one finger at a time and reports its strokes through callbacks. OnFrame claims the first
 * finger that touches down while touchId is -1 and hands its later touches to Track, which frees
 * the finger when it swipes, lifts or is cancelled. Other fingers are ignored meanwhile.
 */
#include "ui/camera/SwipeManager.h"

#include <cmath>

#include "platform/widgets/TouchInput.h"

void SwipeManager::OnFrame() {
    TouchInput* input = Engine::Current().Service<TouchInput>();
    if (!input || input->touchCount() == 0) return;
    for (const Touch& touch : input->touches()) {
        if (touch.phase == TouchPhase::Began && touchId == -1) {
            touchId = touch.fingerId;
            startPos = touch.position;
            continue;
        }
        if (touch.fingerId == touchId) Track(touch);
    }
}

void SwipeManager::Track(const Touch& touch) {
    glm::vec2 delta = touch.position - startPos;
    if (touch.phase == TouchPhase::Moved && glm::length(delta) > minForMove) {
        // The finger is released before the callback runs, so the rest of the same stroke cannot
        // raise a second swipe.
        touchId = -1;
        Swipe(delta);
        return;
    }
    if (touch.phase != TouchPhase::Ended && touch.phase != TouchPhase::Canceled) return;
    touchId = -1;
    if (delay > 0.0f && touch.tapCount > 1)
        Raise(OnDoubleTap);
    else
        delay = kDoubleTapDelay;
}

// Positive y counts as up. A move of (15, 15) is about 21.2 pixels long, enough for a swipe, and
// raises OnSwipeUp.
void SwipeManager::Swipe(glm::vec2 delta) const {
    // A stroke exactly along a diagonal counts as vertical.
    if (std::abs(delta.x) > std::abs(delta.y))
        Raise(delta.x > 0.0f ? OnSwipeRight : OnSwipeLeft);
    else
        Raise(delta.y > 0.0f ? OnSwipeUp : OnSwipeDown);
}

void SwipeManager::Raise(const Callback& callback) {
    if (callback) callback();
}

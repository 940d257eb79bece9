/*
 * Keeps the list of current touches, fed by Press, Move, Release and Cancel and aged by EndFrame.
 * Ended and canceled touches stay listed until EndFrame drops them, so the game must read the list
 * before that call. Release also stores the time, place and tap count that the next Press compares
 * with to recognise quick taps.
 */
#include "platform/widgets/TouchInput.h"

#include <algorithm>

#include "platform/widgets/UiRect.h"

namespace {
constexpr double kDoubleTapSeconds = 0.4;
constexpr float kDoubleTapDistance = 60.0f;
}  // namespace

const Touch* TouchInput::Find(int fingerId) const {
    for (const Touch& touch : touches_)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

Touch* TouchInput::FindMutable(int fingerId) { return const_cast<Touch*>(Find(fingerId)); }

// Flips y: a canvas point 100 below the top edge becomes 1820 above the bottom edge.
glm::vec2 TouchInput::ToTouchSpace(glm::vec2 canvasPoint) { return {canvasPoint.x, UiRect::kCanvasHeight - canvasPoint.y}; }

void TouchInput::Press(int fingerId, glm::vec2 canvasPoint, double time) {
    pointer_ = canvasPoint;
    // A finger that lifts and lands again within one frame shows only its new touch.
    std::erase_if(touches_, [fingerId](const Touch& touch) { return touch.fingerId == fingerId; });
    Touch touch;
    touch.fingerId = fingerId;
    touch.position = ToTouchSpace(canvasPoint);
    // After a release at 2.0 s, a press at 2.3 s and 40 pixels away counts as tap 2; at 2.5 s it
    // would start again at 1.
    bool quickRepeat = time - lastTapTime_ <= kDoubleTapSeconds &&
                       glm::distance(touch.position, lastTapPosition_) <= kDoubleTapDistance;
    touch.tapCount = quickRepeat ? lastTapCount_ + 1 : 1;
    touches_.push_back(touch);
}

void TouchInput::Move(int fingerId, glm::vec2 canvasPoint) {
    Touch* touch = FindMutable(fingerId);
    if (!touch || touch->phase == TouchPhase::Ended || touch->phase == TouchPhase::Canceled) return;
    pointer_ = canvasPoint;
    glm::vec2 position = ToTouchSpace(canvasPoint);
    // Adds up, because several moves may arrive between two EndFrame calls.
    touch->deltaPosition += position - touch->position;
    touch->position = position;
    // A touch that moves in its first frame stays Began, so the game still sees it start.
    if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
}

void TouchInput::Release(int fingerId, glm::vec2 canvasPoint, double time) {
    // Takes in the final position first, since Move ignores a touch already marked Ended.
    Move(fingerId, canvasPoint);
    Touch* touch = FindMutable(fingerId);
    if (!touch) return;
    touch->phase = TouchPhase::Ended;
    lastTapTime_ = time;
    lastTapPosition_ = touch->position;
    lastTapCount_ = touch->tapCount;
}

void TouchInput::Cancel(int fingerId) {
    if (Touch* touch = FindMutable(fingerId)) touch->phase = TouchPhase::Canceled;
}

void TouchInput::EndFrame() {
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = glm::vec2(0.0f);
    }
}

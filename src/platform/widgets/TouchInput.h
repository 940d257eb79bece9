#pragma once

#include <vector>
#include <glm/glm.hpp>

#include "platform/widgets/UiRect.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.0f};       // canvas pixels, y up (origin bottom left)
    glm::vec2 deltaPosition{0.0f};  // since the previous frame
    TouchPhase phase = TouchPhase::Began;
    int tapCount = 1;               // 2 for the second of two quick taps
};

// The fingers on the screen this frame, as touch screens report them to game
// code: positions in pixels of the 1080 x 1920 canvas with y growing upwards.
// The window feeds it from touch and mouse events (the mouse is finger 0);
// scripts may feed it too. A touch that ended is listed for one frame.
class TouchInput {
public:
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch* Find(int fingerId) const;
    // Where the pointer was last seen (pressed, dragged or lifted), as a
    // canvas point (y down); the canvas centre before any touch.
    glm::vec2 pointerPosition() const { return pointer_; }

    // Feeding, with canvas points (y down, as the interface uses) and the
    // engine's unscaled time.
    void Press(int fingerId, glm::vec2 canvasPoint, double time);
    void Move(int fingerId, glm::vec2 canvasPoint);
    void Release(int fingerId, glm::vec2 canvasPoint, double time);
    void Cancel(int fingerId);
    // After the game has read this frame's touches: ended ones go, the rest
    // become stationary until they move again.
    void EndFrame();

private:
    Touch* FindMutable(int fingerId);
    static glm::vec2 ToTouchSpace(glm::vec2 canvasPoint);

    std::vector<Touch> touches_;
    glm::vec2 pointer_{UiRect::kCanvasWidth * 0.5f, UiRect::kCanvasHeight * 0.5f};
    glm::vec2 lastTapPosition_{-1e6f};
    double lastTapTime_ = -1e9;
    int lastTapCount_ = 0;
};

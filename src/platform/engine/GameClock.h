#pragma once

#include <cstdint>

// Frame time of the game. The scaled step follows clockSpeed: at 0 everything
// that runs on game time stands still (a rewarded video sets it so).
class GameClock {
public:
    float clockSpeed = 1.0f;

    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    std::int64_t frameCount() const { return frameCount_; }

    void Advance(double unscaledStep) {
        unscaledDeltaTime_ = static_cast<float>(unscaledStep);
        deltaTime_ = static_cast<float>(unscaledStep * clockSpeed);
        unscaledTime_ += unscaledStep;
        time_ += unscaledStep * clockSpeed;
        ++frameCount_;
    }

private:
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    std::int64_t frameCount_ = 0;
};

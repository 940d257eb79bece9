#pragma once

// Turns real elapsed time into whole logic steps of one fixed length, so a
// windowed run steps the same frames as a headless run of the same inputs,
// whatever the machine's frame times. A long stall is capped, not caught up.
class FixedStep {
public:
    static constexpr double kLongestCatchUp = 0.25;  // seconds of logic after a stall

    explicit FixedStep(double framesPerSecond = 60.0) : step_(1.0 / framesPerSecond) {}

    // How many steps are due after realSeconds more; the rest carries over.
    int Advance(double realSeconds) {
        accumulated_ += realSeconds < kLongestCatchUp ? (realSeconds > 0 ? realSeconds : 0) : kLongestCatchUp;
        int steps = 0;
        while (accumulated_ + 1e-9 >= step_) {
            accumulated_ -= step_;
            ++steps;
        }
        return steps;
    }
    double step() const { return step_; }

private:
    double step_;
    double accumulated_ = 0;
};

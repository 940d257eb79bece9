#pragma once

#include <functional>
#include <vector>

#include "platform/engine/HapticsDevice.h"

// A haptics device that records every pulse by kind: the headless device,
// and the record the desktop device keeps as well.
class RecordingHapticsDevice : public HapticsDevice {
public:
    struct Played {
        HapticPulse pulse;
        double time;  // seconds on the clock given at construction
    };

    // now gives the time of each record; without it every record is at 0.
    explicit RecordingHapticsDevice(std::function<double()> now = nullptr) : now_(std::move(now)) {}

    void Play(HapticPulse pulse) override { played_.push_back({pulse, now_ ? now_() : 0.0}); }

    int Count(HapticPulse pulse) const {
        int count = 0;
        for (const Played& played : played_) count += played.pulse == pulse ? 1 : 0;
        return count;
    }
    const std::vector<Played>& played() const { return played_; }

private:
    std::function<double()> now_;
    std::vector<Played> played_;
};

#pragma once

// The pulses the game asks of the device's haptics.
enum class HapticPulse { Vibrate, MediumImpact, Success };

// The names used in logs and in the headless state.
inline const char* HapticPulseName(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::Vibrate: return "vibrate";
        case HapticPulse::MediumImpact: return "medium";
        case HapticPulse::Success: return "success";
    }
    return "";
}

// Plays haptic pulses; how each one feels is up to the device.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;
    virtual void Play(HapticPulse pulse) = 0;
};

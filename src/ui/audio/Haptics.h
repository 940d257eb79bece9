#pragma once

#include <functional>

#include "platform/engine/HapticsDevice.h"

// The game's haptic pulses, each played on the engine's haptics device only
// while the player's vibration switch is on.
class Haptics {
public:
    // The plain vibration: answer and next-level taps, the settings panel.
    static void Vibrate();
    // Panels opening, rewards, the settings switches, room upgrades.
    static void MediumImpact();
    // Confirming the baby's name.
    static void Success();

    // Where the vibration switch is read, at every pulse. Each engine starts
    // with the stored "isVibration" (1 on, the default; 0 off); the game-flow
    // controller points it at its own flag.
    static void SetVibrationGate(std::function<bool()> gate);
    static bool IsVibrationOn();

private:
    static void Pulse(HapticPulse pulse);
    static std::function<bool()>& Gate();
};

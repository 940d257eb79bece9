/*
 * Passes pulses to the haptics device if the vibration switch allows it. The public pulses go
 * through Pulse, which asks IsVibrationOn anew each time, so a changed switch counts from the next
 * pulse.
 */
#include "ui/audio/Haptics.h"
#include "game/base/SaveKeys.h"

#include "platform/engine/EngineStatic.h"

std::function<bool()>& Haptics::Gate() {
    static EngineStatic<std::function<bool()>> gate;
    return gate.Get();
}

// Setting an empty function brings back the stored preference, because IsVibrationOn tests the
// gate before calling it.
void Haptics::SetVibrationGate(std::function<bool()> gate) { Gate() = std::move(gate); }

bool Haptics::IsVibrationOn() {
    if (auto& gate = Gate()) return gate();
    return Engine::Current().preferences().GetInt(SaveKeys::isVibration, 1) == 1;
}

void Haptics::Pulse(HapticPulse pulse) {
    if (!IsVibrationOn()) return;
    if (HapticsDevice* device = Engine::Current().Service<HapticsDevice>()) device->Play(pulse);
}

void Haptics::Vibrate() { Pulse(HapticPulse::Vibrate); }
void Haptics::MediumImpact() { Pulse(HapticPulse::MediumImpact); }
void Haptics::Success() { Pulse(HapticPulse::Success); }

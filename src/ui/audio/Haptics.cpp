#include "ui/audio/Haptics.h"

#include <cstdint>

#include "platform/Engine.h"

std::function<bool()>& Haptics::Gate() {
    static std::function<bool()> gate;
    static std::uint64_t generation = 0;
    if (generation != Engine::Generation()) {
        gate = nullptr;
        generation = Engine::Generation();
    }
    return gate;
}

void Haptics::SetVibrationGate(std::function<bool()> gate) { Gate() = std::move(gate); }

bool Haptics::IsVibrationOn() {
    if (auto& gate = Gate()) return gate();
    return Engine::Current().preferences().GetInt("isVibration", 1) == 1;
}

void Haptics::Pulse(HapticPulse pulse) {
    if (!IsVibrationOn()) return;
    if (HapticsDevice* device = Engine::Current().Service<HapticsDevice>()) device->Play(pulse);
}

void Haptics::Vibrate() { Pulse(HapticPulse::Vibrate); }
void Haptics::MediumImpact() { Pulse(HapticPulse::MediumImpact); }
void Haptics::Success() { Pulse(HapticPulse::Success); }

/*
 * Turns haptic pulses into controller rumbles on top of the recording base class. Play records the
 * pulse, then asks Rumbler for a controller, which starts SDL's joystick subsystem on first use
 * and keeps the chosen controller open between pulses. Without a controller the pulse ends there.
 */
#include "platform/desktop/SdlHapticsDevice.h"

#include <SDL.h>

#include <string>

#include "platform/engine/Log.h"

namespace {
// Strengths of the low- and high-frequency motors, from 0 to 0xFFFF; 0x8000 is about half
// strength.
struct Rumble {
    Uint16 low;
    Uint16 high;
    Uint32 milliseconds;
};

// The plain vibration is a long, even buzz; the impact a short knock; the
// success a firmer, slightly longer one.
Rumble RumbleOf(HapticPulse pulse) {
    switch (pulse) {
        case HapticPulse::Vibrate: return {0x8000, 0x8000, 400};
        case HapticPulse::MediumImpact: return {0x5000, 0xA000, 40};
        case HapticPulse::Success: return {0x9000, 0xD000, 150};
    }
    return {0, 0, 0};
}
}  // namespace

SdlHapticsDevice::~SdlHapticsDevice() {
    // The controller is closed while its subsystem is still running.
    if (joystick_) SDL_JoystickClose(joystick_);
    if (state_ == State::Open) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void SdlHapticsDevice::Play(HapticPulse pulse) {
    RecordingHapticsDevice::Play(pulse);
    SDL_Joystick* joystick = Rumbler();
    if (!joystick) return;
    Rumble rumble = RumbleOf(pulse);
    SDL_JoystickRumble(joystick, rumble.low, rumble.high, rumble.milliseconds);
}

SDL_Joystick* SdlHapticsDevice::Rumbler() {
    if (state_ == State::Closed) {
        if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) {
            Log::Warning(std::string("No game controllers for haptic pulses: ") + SDL_GetError());
            // Final: later pulses skip the initialisation and its warning.
            state_ = State::Unavailable;
            return nullptr;
        }
        state_ = State::Open;
    }
    if (state_ != State::Open) return nullptr;
    if (joystick_ && SDL_JoystickGetAttached(joystick_)) return joystick_;
    // A detached controller keeps its handle until closed, so it is released before the search for
    // another.
    if (joystick_) SDL_JoystickClose(joystick_);
    joystick_ = nullptr;
    for (int index = 0; index < SDL_NumJoysticks() && !joystick_; ++index) {
        SDL_Joystick* candidate = SDL_JoystickOpen(index);
        if (!candidate) continue;
        if (SDL_JoystickHasRumble(candidate))
            joystick_ = candidate;
        else
            SDL_JoystickClose(candidate);
    }
    return joystick_;
}

#pragma once

#include "platform/headless/RecordingHapticsDevice.h"

struct _SDL_Joystick;

// Pulses as rumbles of the first connected game controller that can rumble;
// without one a pulse is only recorded. The controller is looked for at the
// first pulse and again whenever none is attached.
class SdlHapticsDevice : public RecordingHapticsDevice {
public:
    using RecordingHapticsDevice::RecordingHapticsDevice;
    ~SdlHapticsDevice() override;
    SdlHapticsDevice(const SdlHapticsDevice&) = delete;
    SdlHapticsDevice& operator=(const SdlHapticsDevice&) = delete;

    void Play(HapticPulse pulse) override;

private:
    // The attached controller that rumbles, or none.
    _SDL_Joystick* Rumbler();

    enum class State { Closed, Open, Unavailable };
    State state_ = State::Closed;
    _SDL_Joystick* joystick_ = nullptr;
};

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/AudioDevice.h"

// The game's mixer: two exposed volume parameters in decibels, "MusicVol"
// for the music group and "SFXsVol" for the effects group. Each level reaches
// the audio device as the group's gain 10^(dB/20).
class AudioMixer {
public:
    static constexpr const char* kMusicVolume = "MusicVol";
    static constexpr const char* kEffectsVolume = "SFXsVol";

    AudioMixer();

    // False, changing nothing, for a name that is not exposed.
    bool SetFloat(const std::string& name, float decibels);
    std::optional<float> GetFloat(const std::string& name) const;
    // Sends every level to the device: at start, so the authored levels apply.
    void Apply() const;

    static float DecibelsToGain(float decibels);

private:
    struct Parameter {
        std::string name;
        AudioGroup group;
        float decibels;
    };
    static void Send(const Parameter& parameter);

    std::vector<Parameter> parameters_;
};

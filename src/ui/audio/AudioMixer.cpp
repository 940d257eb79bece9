/*
 * Keeps the two group levels in decibels and passes them to the audio device as linear gains.
 * SetFloat stores and sends one level, while Apply sends both again.
 */
#include "ui/audio/AudioMixer.h"

#include <cmath>

#include "platform/engine/Engine.h"

AudioMixer::AudioMixer()
    : parameters_{{kMusicVolume, AudioGroup::Music, 0.0f}, {kEffectsVolume, AudioGroup::Effects, 0.0f}} {}

// Each 20 dB step is a factor of ten: 0 dB gives 1, -20 dB gives 0.1 and -80 dB gives 0.0001.
float AudioMixer::DecibelsToGain(float decibels) { return std::pow(10.0f, decibels / 20.0f); }

bool AudioMixer::SetFloat(const std::string& name, float decibels) {
    for (Parameter& parameter : parameters_) {
        if (parameter.name != name) continue;
        parameter.decibels = decibels;
        Send(parameter);
        return true;
    }
    return false;
}

std::optional<float> AudioMixer::GetFloat(const std::string& name) const {
    for (const Parameter& parameter : parameters_)
        if (parameter.name == name) return parameter.decibels;
    return std::nullopt;
}

void AudioMixer::Apply() const {
    for (const Parameter& parameter : parameters_) Send(parameter);
}

// Without an engine or device the level stays stored and goes out with a later Apply.
void AudioMixer::Send(const Parameter& parameter) {
    if (!Engine::HasCurrent()) return;
    if (AudioDevice* device = Engine::Current().Service<AudioDevice>())
        device->SetGroupGain(parameter.group, DecibelsToGain(parameter.decibels));
}

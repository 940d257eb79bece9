#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/AudioDevice.h"

// An audio device that plays nothing and records everything asked of it:
// the headless device, and the record the desktop device keeps as well.
class RecordingAudioDevice : public AudioDevice {
public:
    struct Played {
        AudioVoiceId voice = 0;
        std::string clip;  // the file's name without ".ogg"
        AudioGroup group = AudioGroup::Effects;
        bool loop = false;
        float volume = 1.0f;
        float pitch = 1.0f;
        float groupGain = 1.0f;  // the group's gain when it started
        double time = 0.0;       // seconds on the clock given at construction
        bool stopped = false;
        double stoppedTime = 0.0;
        float fadeSeconds = 0.0f;  // how long it took to fall silent when it was faded out
    };

    // now gives the time of each record; without it every record is at 0.
    explicit RecordingAudioDevice(std::function<double()> now = nullptr);

    // Reads the file's first bytes: it must exist and be an OGG stream.
    AudioClipId LoadClip(const std::filesystem::path& file, std::string& error) override;
    AudioVoiceId Play(AudioClipId clip, AudioGroup group, bool loop, float volume, float pitch) override;
    void Stop(AudioVoiceId voice) override;
    void FadeOut(AudioVoiceId voice, float seconds) override;
    void SetGroupGain(AudioGroup group, float gain) override;

    float groupGain(AudioGroup group) const { return gains_[Index(group)]; }
    const std::vector<Played>& played() const { return played_; }
    // The clip name of a loaded clip, "" for an unknown one.
    std::string ClipName(AudioClipId clip) const;

private:
    static std::size_t Index(AudioGroup group) { return group == AudioGroup::Music ? 0 : 1; }
    double Now() const { return now_ ? now_() : 0.0; }

    std::function<double()> now_;
    std::vector<std::string> clips_;  // clip id - 1 -> name
    std::vector<Played> played_;
    float gains_[2] = {1.0f, 1.0f};
};

#pragma once

#include <unordered_map>
#include <vector>

#include "platform/headless/RecordingAudioDevice.h"

struct Mix_Chunk;

// Sound through SDL_mixer. Every clip is decoded into memory and plays on a
// mixing channel of its own, so music and effects overlap freely; pitch is
// recorded but not applied. The output opens at the first load or play; when
// there is none (no sound card, a test machine) that is logged once and the
// device stays silent, still recording what it was asked to play.
class SdlAudioDevice : public RecordingAudioDevice {
public:
    using RecordingAudioDevice::RecordingAudioDevice;
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    AudioClipId LoadClip(const std::filesystem::path& file, std::string& error) override;
    AudioVoiceId Play(AudioClipId clip, AudioGroup group, bool loop, float volume, float pitch) override;
    void Stop(AudioVoiceId voice) override;
    void FadeOut(AudioVoiceId voice, float seconds) override;
    void SetGroupGain(AudioGroup group, float gain) override;

    // Opens the output when not yet tried; false when there is none.
    bool Open();
    // Channels playing now (0 while silent).
    int PlayingChannels() const;

private:
    struct Channel {
        AudioVoiceId voice = 0;
        AudioGroup group = AudioGroup::Effects;
        float volume = 1.0f;
    };
    int FreeChannel();
    // The mixing channel of a voice, -1 when it has none (ended, or never had a sound card).
    int ChannelOf(AudioVoiceId voice) const;
    void ApplyVolume(int channel) const;

    enum class State { Closed, Open, Unavailable };
    State state_ = State::Closed;
    std::unordered_map<AudioClipId, Mix_Chunk*> chunks_;
    std::vector<Channel> channels_;
};

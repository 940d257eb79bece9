#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

// The two output groups of the mixer; each has one gain for all its voices.
enum class AudioGroup { Music, Effects };

inline const char* AudioGroupName(AudioGroup group) { return group == AudioGroup::Music ? "music" : "effects"; }

// A loaded sound; 0 is none.
using AudioClipId = std::uint32_t;
// One playing instance of a clip; 0 is none.
using AudioVoiceId = std::uint32_t;

// The sound output: clips loaded from OGG files, played in a group at a
// volume, and one linear gain per group (the mixer's levels).
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // 0, with the reason in error, when the file cannot be read.
    virtual AudioClipId LoadClip(const std::filesystem::path& file, std::string& error) = 0;
    // Starts a clip: a loop plays until stopped, otherwise once. The volume
    // (0 to 1) is multiplied by the group's gain. Clip 0 plays nothing.
    virtual AudioVoiceId Play(AudioClipId clip, AudioGroup group, bool loop, float volume, float pitch) = 0;
    // A voice that has ended or was never started is ignored.
    virtual void Stop(AudioVoiceId voice) = 0;
    // Lowers a voice to silence over seconds, then stops it: music that gives
    // way to the next track. Ignored like Stop for a voice that is not playing.
    virtual void FadeOut(AudioVoiceId voice, float seconds) = 0;
    // Applies at once to the group's playing voices and to later ones.
    virtual void SetGroupGain(AudioGroup group, float gain) = 0;
};

/*
 * Keeps a record of audio calls and makes no sound. Clip and voice ids are positions in clips_ and
 * played_ plus one, which leaves 0 to mean failure; neither list ever shrinks, so ids stay valid.
 */
#include "platform/headless/RecordingAudioDevice.h"

#include <array>
#include <fstream>

RecordingAudioDevice::RecordingAudioDevice(std::function<double()> now) : now_(std::move(now)) {}

AudioClipId RecordingAudioDevice::LoadClip(const std::filesystem::path& file, std::string& error) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        error = "file not found or not readable";
        return 0;
    }
    std::array<char, 4> magic{};
    stream.read(magic.data(), magic.size());
    // A file shorter than four bytes fails the read and is refused here as well.
    if (!stream || std::string(magic.data(), magic.size()) != "OggS") {
        error = "not an OGG file";
        return 0;
    }
    // Loading the same file twice gives two ids.
    clips_.push_back(file.stem().string());
    return static_cast<AudioClipId>(clips_.size());
}

std::string RecordingAudioDevice::ClipName(AudioClipId clip) const {
    return clip >= 1 && clip <= clips_.size() ? clips_[clip - 1] : "";
}

AudioVoiceId RecordingAudioDevice::Play(AudioClipId clip, AudioGroup group, bool loop, float volume, float pitch) {
    // An unknown id has an empty name and records nothing.
    if (ClipName(clip).empty()) return 0;
    Played record;
    record.voice = static_cast<AudioVoiceId>(played_.size() + 1);
    record.clip = ClipName(clip);
    record.group = group;
    record.loop = loop;
    record.volume = volume;
    record.pitch = pitch;
    // A copy, so later gain changes leave this record alone.
    record.groupGain = groupGain(group);
    record.time = Now();
    played_.push_back(record);
    return record.voice;
}

void RecordingAudioDevice::Stop(AudioVoiceId voice) {
    if (voice == 0 || voice > played_.size()) return;
    Played& record = played_[voice - 1];
    // The first stop keeps its time.
    if (record.stopped) return;
    record.stopped = true;
    record.stoppedTime = Now();
}

void RecordingAudioDevice::FadeOut(AudioVoiceId voice, float seconds) {
    if (voice == 0 || voice > played_.size() || played_[voice - 1].stopped) return;
    // Only the record: a device that plays fades the sound itself.
    RecordingAudioDevice::Stop(voice);
    played_[voice - 1].fadeSeconds = seconds;
}

void RecordingAudioDevice::SetGroupGain(AudioGroup group, float gain) { gains_[Index(group)] = gain; }

/*
 * Plays clips on SDL_mixer channels alongside the recording base class, which hands out the clip
 * and voice ids and runs first in each override. LoadClip opens the output on demand and keeps the
 * decoded chunk under its clip id; Play pairs a voice with an idle channel. channels_ has one
 * entry per mixer channel, at the same index, and Stop, FadeOut and SetGroupGain find their
 * channels through it. Without an output chunks_ and channels_ stay empty, so the calls return
 * after recording.
 */
#include "platform/desktop/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine/Log.h"

namespace {
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;
constexpr int kStartChannels = 16;
}  // namespace

// Only the Open state holds anything to release: a failed Open has already undone its own setup.
// Channels are halted before their chunks are freed, because the mixer reads from that memory
// while playing.
SdlAudioDevice::~SdlAudioDevice() {
    if (state_ != State::Open) return;
    Mix_HaltChannel(-1);
    for (auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioDevice::Open() {
    // One attempt only: after a failure the state stays Unavailable and later calls return false
    // without a new try or warning.
    if (state_ != State::Closed) return state_ == State::Open;
    std::string reason;
    // The OGG decoder may be a plug-in; a missing one shows as a failed load.
    Mix_Init(MIX_INIT_OGG);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        reason = SDL_GetError();
    } else if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        reason = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!reason.empty()) {
        Log::Warning("No sound output (" + reason + "); the game goes on silently");
        Mix_Quit();
        state_ = State::Unavailable;
        return false;
    }
    channels_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kStartChannels)), Channel{});
    state_ = State::Open;
    return true;
}

AudioClipId SdlAudioDevice::LoadClip(const std::filesystem::path& file, std::string& error) {
    AudioClipId clip = RecordingAudioDevice::LoadClip(file, error);
    if (clip == 0 || !Open()) return clip;
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        error = Mix_GetError();
        return 0;
    }
    chunks_[clip] = chunk;
    return clip;
}

// Idleness is asked of the mixer, not of the voice field, as a fading channel has no voice but is
// still in use. With all 16 busy, the mixer is asked for 32 and the first new channel, 16, is
// returned; -1 means it gave no more.
int SdlAudioDevice::FreeChannel() {
    for (std::size_t channel = 0; channel < channels_.size(); ++channel)
        if (!Mix_Playing(static_cast<int>(channel))) return static_cast<int>(channel);
    std::size_t first = channels_.size();
    channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(static_cast<int>(first * 2))), Channel{});
    return channels_.size() > first ? static_cast<int>(first) : -1;
}

void SdlAudioDevice::ApplyVolume(int channel) const {
    const Channel& state = channels_[static_cast<std::size_t>(channel)];
    // Volume 0.5 in a group with gain 0.5 gives 0.25, which is 32 of MIX_MAX_VOLUME's 128.
    float level = std::clamp(state.volume * groupGain(state.group), 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(level * MIX_MAX_VOLUME)));
}

AudioVoiceId SdlAudioDevice::Play(AudioClipId clip, AudioGroup group, bool loop, float volume, float pitch) {
    AudioVoiceId voice = RecordingAudioDevice::Play(clip, group, loop, volume, pitch);
    auto chunk = chunks_.find(clip);
    if (voice == 0 || chunk == chunks_.end()) return voice;
    int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("No free sound channel for " + ClipName(clip));
        return voice;
    }
    channels_[static_cast<std::size_t>(channel)] = {voice, group, volume};
    // The volume is set before the start so the first samples are already right.
    ApplyVolume(channel);
    if (Mix_PlayChannel(channel, chunk->second, loop ? -1 : 0) < 0) {
        Log::Warning("Cannot play " + ClipName(clip) + ": " + Mix_GetError());
        // Clearing the entry keeps ChannelOf from finding a voice that never started.
        channels_[static_cast<std::size_t>(channel)] = Channel{};
    }
    return voice;
}

int SdlAudioDevice::ChannelOf(AudioVoiceId voice) const {
    // Voice 0 marks a cleared entry, so searching for it would match an unused channel.
    if (voice == 0) return -1;
    for (std::size_t channel = 0; channel < channels_.size(); ++channel)
        if (channels_[channel].voice == voice) return static_cast<int>(channel);
    return -1;
}

void SdlAudioDevice::Stop(AudioVoiceId voice) {
    RecordingAudioDevice::Stop(voice);
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channels_[static_cast<std::size_t>(channel)] = Channel{};
}

void SdlAudioDevice::FadeOut(AudioVoiceId voice, float seconds) {
    RecordingAudioDevice::FadeOut(voice, seconds);
    int channel = ChannelOf(voice);
    if (channel < 0) return;
    // Forgetting the voice first leaves the fade alone: a later Stop or SetGroupGain no longer
    // finds this channel.
    channels_[static_cast<std::size_t>(channel)] = Channel{};
    int milliseconds = static_cast<int>(std::lround(seconds * 1000.0f));
    // The mixer does not fade a silent channel (music switched off): it would loop on unheard.
    if (milliseconds <= 0 || Mix_Volume(channel, -1) == 0) {
        Mix_HaltChannel(channel);
        return;
    }
    // The channel stays busy until the fade ends, so no new sound takes it over mid-fade.
    Mix_FadeOutChannel(channel, milliseconds);
}

void SdlAudioDevice::SetGroupGain(AudioGroup group, float gain) {
    RecordingAudioDevice::SetGroupGain(group, gain);
    for (std::size_t channel = 0; channel < channels_.size(); ++channel)
        if (channels_[channel].voice != 0 && channels_[channel].group == group) ApplyVolume(static_cast<int>(channel));
}

int SdlAudioDevice::PlayingChannels() const { return state_ == State::Open ? Mix_Playing(-1) : 0; }

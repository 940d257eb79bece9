/*
 * Each player holds at most one voice: Play stops the old one before starting the next, and a
 * handle of 0 means there is nothing to stop or fade.
 */
#include "ui/audio/AudioPlayer.h"

#include "platform/engine/Engine.h"

namespace {
AudioDevice* Device() { return Engine::Current().Service<AudioDevice>(); }
}  // namespace

void AudioPlayer::Play() {
    Stop();
    if (AudioDevice* device = Device()) voice_ = device->Play(clip, group, loop, volume, pitch);
}

void AudioPlayer::FadeOut(float seconds) {
    if (voice_ == 0) return;
    if (AudioDevice* device = Device()) device->FadeOut(voice_, seconds);
    // Dropping the handle keeps a later Play or Stop from cutting off the fade.
    voice_ = 0;
}

void AudioPlayer::Stop() {
    if (voice_ == 0) return;
    if (AudioDevice* device = Device()) device->Stop(voice_);
    voice_ = 0;
}

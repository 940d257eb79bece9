#pragma once

#include "platform/engine/AudioDevice.h"
#include "platform/engine/Component.h"

// Plays one clip on the engine's audio device with the volume and pitch set
// just before Play. Stops when its object is disabled or destroyed.
class AudioPlayer : public Component {
    TENDRELL_COMPONENT(AudioPlayer)
public:
    AudioClipId clip = 0;
    bool loop = false;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1.0f;
    float pitch = 1.0f;

    // Starts from the beginning, cutting off the clip if it is still playing.
    void Play();
    void Stop();
    // Falls silent over seconds and then stops; the player is free at once.
    void FadeOut(float seconds);
    // Started and not stopped since: the device does not report the end of a one-shot.
    bool isPlaying() const { return voice_ != 0; }

protected:
    void OnDisable() override { Stop(); }

private:
    AudioVoiceId voice_ = 0;
};

#pragma once

#include <string>

#include "platform/engine/AudioDevice.h"

class AudioPlayer;

// One named sound of the game, as listed in the sound list.
struct Sound {
    std::string name;  // what Play and Stop are given
    AudioClipId clip = 0;  // 0 when its file could not be read: the sound stays silent
    float volume = 0.75f;
    float volumeVariance = 0.1f;  // random spread of the volume, as a fraction
    float pitch = 1.0f;
    float pitchVariance = 0.1f;
    bool loop = false;
    AudioGroup mixer = AudioGroup::Effects;
    AudioPlayer* source = nullptr;  // created by AudioManager at start
};

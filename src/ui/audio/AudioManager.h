#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "game/base/Manager.h"
#include "ui/audio/AudioMixer.h"
#include "ui/audio/Sound.h"

class AudioPlayer;

// The game's named sounds: one player per sound, created at start, then the
// main theme; sounds played and stopped by name; music and effects switched
// through the mixer's two volume levels.
class AudioManager : public Manager<AudioManager, SingletonKind::AlwaysInitialize> {
    TENDRELL_COMPONENT(AudioManager)
public:
    static constexpr const char* kThemeName = "lnx";
    static constexpr const char* kDefaultSoundList = "sounds/sounds.json";
    static constexpr float kMusicOnDecibels = -15.0f;
    static constexpr float kEffectsOnDecibels = -12.0f;
    static constexpr float kOffDecibels = -80.0f;
    // How long the music playing takes to give way to the next track.
    static constexpr float kMusicFadeSeconds = 1.5f;

    bool isDebug = false;
    // Holds "MusicVol" and "SFXsVol"; the scene authors their start levels.
    AudioMixer masterMixer;
    std::vector<Sound> sounds;
    // The sound list, relative to the content folder.
    std::string soundList = kDefaultSoundList;
    // The player of the last sound with a name longer than 3 characters.
    AudioPlayer* musicTrack = nullptr;

    void Initialize();
    void Play(const std::string& sound);
    void Stop(const std::string& sound);
    void AllStop();
    void PlayRandom();
    void ToggleMusic(bool isOn);
    void ToggleSFX();
    // Between days: the music playing (the theme or a track) fades out and
    // PlayRandom starts a track, so two pieces of music never play together.
    void NextTrack();
    // The effects switch as stored: on unless "SFX" holds 1.
    static bool IsSFXOn();

    // The entry whose player is musicTrack, or none.
    const Sound* MusicTrackSound() const;

    // For the content check: the default list reads cleanly, every sound has a
    // readable file, and the theme and the six tracks are listed.
    static void CheckContent(const std::filesystem::path& content, std::vector<std::string>& errors);

private:
    Sound* Find(const std::string& sound);
    void LoadSounds();
    void DebugLog(const std::string& text) const;
    // A stored "effects off" holds from the start, not only after the next toggle.
    void ApplyStoredSFX();

    // The effects state before the last ToggleSFX.
    bool checkSFX = false;
    static constexpr std::array<const char*, 6> tracks = {"sputnik", "trech_2",   "brning",
                                                          "cold_14", "gerych_13", "znch"};
};

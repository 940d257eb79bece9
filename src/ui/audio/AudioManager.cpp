/*
 * Builds the sound table from a JSON list and plays its entries by name. Initialize loads the
 * list, settles the mixer levels, then gives each entry its own player; Play and Stop look the
 * entry up by name and act on that player. Music and effects are switched by changing their
 * group's level, so players keep running while muted. CheckContent works apart from any instance
 * and tests the same list and clip files.
 */
#include "ui/audio/AudioManager.h"
#include "game/base/SaveKeys.h"

#include <random>

#include "game/base/DLog.h"
#include "platform/engine/Log.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "ui/audio/AudioPlayer.h"
#include "ui/audio/SoundList.h"

namespace {
// A factor 1 + r with r uniform in -variance/2 .. +variance/2.
float Spread(float variance) {
    // A variance of 0.1 draws r from -0.05 to 0.05, so a volume of 0.75 ends up between about 0.71
    // and 0.79.
    std::uniform_real_distribution<float> draw(-variance / 2.0f, variance / 2.0f);
    return 1.0f + draw(Engine::Current().random());
}
}  // namespace

void AudioManager::DebugLog(const std::string& text) const {
    if (isDebug) DLog::DPrintAutoColor("AudioManager." + text, DLog::yellow);
}

void AudioManager::LoadSounds() {
    Engine& engine = Engine::Current();
    std::vector<std::string> problems;
    std::vector<Sound> listed = SoundList::Read(engine.contentDirectory() / soundList, problems);
    for (const std::string& problem : problems) Log::Warning("Sound list " + problem);
    AudioDevice* device = engine.Service<AudioDevice>();
    for (Sound& sound : listed) {
        std::filesystem::path file = SoundList::ClipFile(engine.contentDirectory(), sound.name);
        // This text stands in the warning when there is no device to ask for the clip.
        std::string error = "no audio device";
        if (device) sound.clip = device->LoadClip(file, error);
        if (sound.clip == 0)
            Log::Warning("Sound " + sound.name + ": cannot load " + file.string() + " (" + error +
                         "); it stays silent");
        // A sound without a clip is still kept, so playing it by name finds an entry instead of
        // logging "not found".
        sounds.push_back(sound);
    }
}

void AudioManager::Initialize() {
    DebugLog("Initialize");
    LoadSounds();
    // The stored switch goes into the mixer before Apply, so the levels sent to the device already
    // include a stored "effects off".
    ApplyStoredSFX();
    masterMixer.Apply();
    for (Sound& sound : sounds) {
        AudioPlayer* player = sceneObject().AddComponent<AudioPlayer>();
        player->clip = sound.clip;
        player->loop = sound.loop;
        player->group = sound.mixer;
        sound.source = player;
    }
    // The theme comes last because Play asserts that the entry has its player.
    Play(kThemeName);
}

// The pointer leads into the sounds vector, so it holds only until that vector is next changed.
Sound* AudioManager::Find(const std::string& sound) {
    for (Sound& entry : sounds)
        if (entry.name == sound) return &entry;
    Log::Warning("Sound: " + sound + " not found!");
    return nullptr;
}

void AudioManager::Play(const std::string& sound) {
    DebugLog("Play " + sound);
    Sound* entry = Find(sound);
    if (!entry) return;
    TENDRELL_ASSERT(entry->source, "a sound was played before AudioManager was initialized");
    entry->source->volume = entry->volume * Spread(entry->volumeVariance);
    entry->source->pitch = entry->pitch * Spread(entry->pitchVariance);
    entry->source->Play();
    // The theme's three-letter name keeps it from ever being the music track.
    if (sound.size() > 3) musicTrack = entry->source;
}

void AudioManager::Stop(const std::string& sound) {
    DebugLog("Stop " + sound);
    Sound* entry = Find(sound);
    if (entry && entry->source) entry->source->Stop();
}

void AudioManager::AllStop() {
    DebugLog("AllStop");
    for (Sound& sound : sounds)
        if (sound.source) sound.source->Stop();
}

void AudioManager::PlayRandom() {
    DebugLog("PlayRandom");
    // Both bounds are inclusive, hence size minus one: six tracks give indices 0 to 5. The draw
    // does not exclude the track that played last.
    std::uniform_int_distribution<std::size_t> pick(0, tracks.size() - 1);
    Play(tracks[pick(Engine::Current().random())]);
}

void AudioManager::ToggleMusic(bool isOn) {
    DebugLog("ToggleMusic");
    Log::Info("SET MUSIC TOGGLE");
    masterMixer.SetFloat(AudioMixer::kMusicVolume, isOn ? kMusicOnDecibels : kOffDecibels);
}

// The stored value is inverted: 0 or a missing key means effects are on. Reading 0 stores 1 and
// sends -80 dB; reading 1 stores 0 and sends -12 dB. checkSFX ends up true when the effects have
// just been switched on.
void AudioManager::ToggleSFX() {
    DebugLog("ToggleSFX");
    PreferenceStore& store = Engine::Current().preferences();
    int stored = store.GetInt(SaveKeys::SFX, 0);
    checkSFX = stored > 0;
    store.SetInt(SaveKeys::SFX, stored <= 0 ? 1 : 0);
    masterMixer.SetFloat(AudioMixer::kEffectsVolume, checkSFX ? kEffectsOnDecibels : kOffDecibels);
}

// Only the off state is forced here; when effects are on, the level already in the mixer stays as
// it is.
void AudioManager::ApplyStoredSFX() {
    if (!IsSFXOn()) masterMixer.SetFloat(AudioMixer::kEffectsVolume, kOffDecibels);
}

bool AudioManager::IsSFXOn() { return Engine::Current().preferences().GetInt(SaveKeys::SFX, 0) <= 0; }

// Fading goes by mixer group and not by musicTrack, so the theme fades too. FadeOut releases each
// voice at once, so if the draw picks the same track again, its new start does not cut the fade
// short.
void AudioManager::NextTrack() {
    DebugLog("NextTrack");
    for (Sound& sound : sounds)
        if (sound.mixer == AudioGroup::Music && sound.source) sound.source->FadeOut(kMusicFadeSeconds);
    PlayRandom();
}

// While only the theme has played, musicTrack is null and so is the result.
const Sound* AudioManager::MusicTrackSound() const {
    if (!musicTrack) return nullptr;
    for (const Sound& sound : sounds)
        if (sound.source == musicTrack) return &sound;
    return nullptr;
}

void AudioManager::CheckContent(const std::filesystem::path& content, std::vector<std::string>& errors) {
    std::vector<Sound> listed = SoundList::Read(content / kDefaultSoundList, errors);
    RecordingAudioDevice reader;
    for (const Sound& sound : listed) {
        std::string error;
        std::filesystem::path file = SoundList::ClipFile(content, sound.name);
        if (reader.LoadClip(file, error) == 0)
            errors.push_back("sound " + sound.name + ": " + file.string() + ": " + error);
    }
    // A list that cannot be read leaves listed empty, so besides the reading error each of the six
    // tracks and the theme is reported, eight errors in all.
    std::vector<const char*> named(tracks.begin(), tracks.end());
    named.push_back(kThemeName);
    for (const char* name : named) {
        bool listedName = false;
        for (const Sound& sound : listed) listedName = listedName || sound.name == name;
        if (!listedName)
            errors.push_back(std::string(kDefaultSoundList) + ": the sound \"" + name + "\" is not listed");
    }
}

/*
 * Connects the game's sound and vibration to the engine and lets scripts drive and check them.
 * InstallAudio registers the AudioManager type, adds its content check and gives each script
 * runner two state fields and two commands. Playing goes through AudioManager and Haptics, while
 * the checks read what the recording devices have noted, so they need a headless run. The only
 * state kept here is the mark up to which "sound heard" has checked, which belongs to the runner's
 * "sound" command.
 */
#include "ui/audio/AudioInstall.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Installer.h"
#include "platform/engine/JsonNumbers.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/headless/RecordingHapticsDevice.h"
#include "platform/headless/ScriptRunner.h"
#include "ui/audio/AudioManager.h"
#include "ui/audio/Haptics.h"

using Json = nlohmann::json;

namespace {
// The most sounds listed under "recent"; older ones drop out of the state but stay in the device's
// record.
constexpr std::size_t kRecentSounds = 8;

// Keeps four decimals, so 0.123456 is reported as 0.1235 and tiny float differences do not show.
double Rounded(float value) { return std::round(static_cast<double>(value) * 10000.0) / 10000.0; }

// The sound manager of the loaded game scene, or none: its Instance must not
// be asked for before that scene is loaded, and it binds at its creation.
AudioManager* LoadedAudioManager() { return AudioManager::HasInstance() ? AudioManager::Instance() : nullptr; }

Json SoundsState() {
    Json state = Json::object();
    // The cast gives null when the audio service is not a recording device; "recent" and "music"
    // then stay empty arrays, but the manager's values below are still reported.
    auto* device = dynamic_cast<RecordingAudioDevice*>(Engine::Current().Service<AudioDevice>());
    Json recent = Json::array();
    Json music = Json::array();
    if (device) {
        const auto& played = device->played();
        // The sizes are unsigned, so the length is compared before subtracting: 3 - 8 would wrap
        // to a huge index. With 11 sounds played the list starts at index 3, with 3 it starts at
        // 0.
        for (std::size_t i = played.size() > kRecentSounds ? played.size() - kRecentSounds : 0; i < played.size(); ++i)
            recent.push_back(played[i].clip);
        // A piece counts as playing if it is in the music group, loops and has not been stopped.
        // TrackCommand uses the same test, so change both together.
        for (const auto& voice : played)
            if (voice.group == AudioGroup::Music && voice.loop && !voice.stopped)
                music.push_back({{"name", voice.clip},
                                 {"volume", Rounded(voice.volume)},
                                 {"gain", Rounded(device->groupGain(AudioGroup::Music))}});
    }
    state["recent"] = recent;
    state["music"] = music;
    AudioManager* manager = LoadedAudioManager();
    const Sound* track = manager ? manager->MusicTrackSound() : nullptr;
    state["musicTrack"] = track ? track->name : "";
    // The effects switch as the settings panel shows it.
    state["effects"] = manager ? Json(AudioManager::IsSFXOn() ? "on" : "off") : Json();
    // The mixer's level names serve as the state's keys too. A level is null if there is no
    // manager or the mixer returns no value for it.
    for (const char* name : {AudioMixer::kMusicVolume, AudioMixer::kEffectsVolume}) {
        auto decibels = manager ? manager->masterMixer.GetFloat(name) : std::nullopt;
        state[name] = decibels ? Json(Rounded(*decibels)) : Json();
    }
    return state;
}

Json HapticsState() {
    Json state = Json::object();
    auto* device = dynamic_cast<RecordingHapticsDevice*>(Engine::Current().Service<HapticsDevice>());
    // Without a recording device every count is 0, the same as when no pulse was given.
    for (HapticPulse pulse : {HapticPulse::Vibrate, HapticPulse::MediumImpact, HapticPulse::Success})
        state[HapticPulseName(pulse)] = device ? device->Count(pulse) : 0;
    return state;
}

// "sound play NAME", "sound stop NAME", "sound allstop", "sound random", "sound music on|off", "sound sfx".
bool SoundCommand(const ScriptRunner::Arguments& words, std::string& error) {
    AudioManager* manager = LoadedAudioManager();
    // The comma operator stores the message and then yields false, so a failing command sets its
    // error and returns in one statement.
    if (!manager) return (error = "no AudioManager in the loaded scenes", false);
    std::string what = words.size() > 1 ? words[1] : "";
    // Each branch also checks the number of words, so "sound play" without a name, or with two,
    // ends at the usage message instead of reading past the list.
    if (what == "play" && words.size() == 3) {
        manager->Play(words[2]);
    } else if (what == "stop" && words.size() == 3) {
        manager->Stop(words[2]);
    } else if (what == "allstop" && words.size() == 2) {
        manager->AllStop();
    } else if (what == "random" && words.size() == 2) {
        manager->PlayRandom();
    } else if (what == "music" && words.size() == 3 && (words[2] == "on" || words[2] == "off")) {
        manager->ToggleMusic(words[2] == "on");
    } else if (what == "sfx" && words.size() == 2) {
        // This flips the effects switch and takes no on or off, so the outcome depends on the
        // state before it.
        manager->ToggleSFX();
    } else {
        return (error = "sound play NAME | stop NAME | allstop | random | music on|off | sfx", false);
    }
    return true;
}

// "sound heard NAME...": every NAME was played since the previous check (or
// the start); the check then starts over from the newest sound.
bool HeardCommand(const ScriptRunner::Arguments& words, std::size_t& checkedUpTo, std::string& error) {
    auto* device = dynamic_cast<RecordingAudioDevice*>(Engine::Current().Service<AudioDevice>());
    if (!device) return (error = "sounds are recorded only in headless runs", false);
    if (words.size() < 3) return (error = "sound heard NAME...", false);
    const auto& played = device->played();
    // The mark is limited to the size of the list, because an iterator beyond its end would be
    // invalid. With a mark of 4 and 7 sounds played, entries 4, 5 and 6 are looked at.
    auto from = played.begin() + static_cast<std::ptrdiff_t>(std::min(checkedUpTo, played.size()));
    std::string since;
    // Collected only for the error message, to show what did play.
    for (auto voice = from; voice != played.end(); ++voice) since += " " + voice->clip;
    for (std::size_t w = 2; w < words.size(); ++w) {
        // Each name is searched for over the whole stretch, so the order does not matter and a
        // name given twice is met by a single play.
        bool heard = std::any_of(from, played.end(), [&](const auto& voice) { return voice.clip == words[w]; });
        if (!heard) return (error = "\"" + words[w] + "\" was not played; played since the last check:" + since, false);
    }
    // Moved only when every name was found. After a failure the mark stays, so a repeated check
    // sees the same sounds again along with any newer ones.
    checkedUpTo = played.size();
    return true;
}

// "sound track": exactly one piece of music plays, and it is one of the tracks
// (not the theme): the music has moved on between days without doubling.
bool TrackCommand(std::string& error) {
    auto* device = dynamic_cast<RecordingAudioDevice*>(Engine::Current().Service<AudioDevice>());
    if (!device) return (error = "sounds are recorded only in headless runs", false);
    std::vector<std::string> playing;
    for (const auto& voice : device->played())
        if (voice.group == AudioGroup::Music && voice.loop && !voice.stopped) playing.push_back(voice.clip);
    std::string names;
    for (const std::string& name : playing) names += " " + name;
    // Both none and several are errors; the message lists the names, or "none", so the two cases
    // can be told apart.
    if (playing.size() != 1) return (error = "expected one piece of music, playing:" + (names.empty() ? " none" : names), false);
    if (playing[0] == AudioManager::kThemeName) return (error = "the theme still plays", false);
    return true;
}

// "haptic vibrate|medium|success", through the vibration switch as in play.
bool HapticCommand(const ScriptRunner::Arguments& words, std::string& error) {
    // Missing or extra words leave the string empty, so "haptic medium now" gets the usage message
    // and no pulse.
    std::string what = words.size() == 2 ? words[1] : "";
    if (what == HapticPulseName(HapticPulse::Vibrate)) Haptics::Vibrate();
    else if (what == HapticPulseName(HapticPulse::MediumImpact)) Haptics::MediumImpact();
    else if (what == HapticPulseName(HapticPulse::Success)) Haptics::Success();
    else return (error = "haptic vibrate|medium|success", false);
    return true;
}
}  // namespace

void RegisterAudioTypes(ComponentRegistry& registry) {
    registry.Register<AudioManager>()
        .Field("isDebug", &AudioManager::isDebug)
        .Field("soundList", &AudioManager::soundList)
        .Custom("masterMixer", [](AudioManager& manager, const Json& levels, TemplateContext&, std::string& error) {
            if (!levels.is_object()) return (error = "expected an object of levels in decibels", false);
            for (const auto& [name, decibels] : levels.items()) {
                // The range is checked before get<float>, so a value that is no number or does not
                // fit a float is reported by name instead of being converted.
                if (!FitsFloat(decibels)) return (error = name + ": expected a number of decibels", false);
                if (!manager.masterMixer.SetFloat(name, decibels.get<float>()))
                    return (error = "\"" + name + "\" is not a level of the mixer", false);
            }
            return true;
        });
}

void InstallAudio(Installer& app) {
    Engine& engine = app.engine();
    RegisterAudioTypes(engine.registry());
    app.AddContentCheck(AudioManager::CheckContent);
    app.AddScriptInstaller([](ScriptRunner& runner) {
        runner.AddStateField("sounds", SoundsState);
        runner.AddStateField("haptics", HapticsState);
        // Created once for each runner and held by a shared pointer, because the command outlives
        // this function and must find the same mark on every call.
        auto checkedUpTo = std::make_shared<std::size_t>(0);
        runner.AddCommand("sound", [checkedUpTo](const ScriptRunner::Arguments& words, const std::string&,
                                                 std::string& error) {
            // "heard" and "track" are picked out first because they need the recording device and
            // not an AudioManager, which SoundCommand demands. A bare "sound heard" still goes to
            // HeardCommand for its own usage text, while "sound track" with extra words falls
            // through to SoundCommand, which rejects it.
            if (words.size() > 1 && words[1] == "heard") return HeardCommand(words, *checkedUpTo, error);
            if (words.size() == 2 && words[1] == "track") return TrackCommand(error);
            return SoundCommand(words, error);
        });
        runner.AddCommand("haptic", [](const ScriptRunner::Arguments& words, const std::string&, std::string& error) {
            return HapticCommand(words, error);
        });
    });
}

/*
 * Runs the sound manager inside an engine built over a scratch content folder, then checks the
 * play records, mixer values, device gains and log lines it leaves behind. In the fixture tests
 * SetUp prepares clips, a scene and a sound list held in memory. A test that wants sounds calls
 * WriteSoundList before it loads Main1, because the manager reads the list while loading. Loading
 * also starts the theme when it is listed, so record 0 of the device is the theme and a test's own
 * sounds follow from index 1. The last three tests go without the fixture and check list parsing
 * and game content.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "AudioTestSupport.h"
#include "ui/audio/AudioPlayer.h"
#include "ui/audio/SoundList.h"

namespace {

using namespace audiotest;

// The names PlayRandom and NextTrack pick from. Each is longer than three letters, which is what
// makes a played sound the manager's music track.
const std::vector<std::string> kTracks = {"sputnik", "trech_2", "brning", "cold_14", "gerych_13", "znch"};

// -15, -12 and -80 decibels as linear gains.
constexpr double kMusicOnGain = 0.1778279;
// A gain is 10 to the power of decibels / 20: -12 gives 10^-0.6, about 0.2512, and -80 gives
// 10^-4, so a group switched off is very quiet rather than exactly zero.
constexpr double kEffectsOnGain = 0.2511886;
constexpr double kOffGain = 0.0001;

class AudioManagerTest : public ::testing::Test {
protected:
    // The list holds nine sounds: the theme, six tracks and two effects. The click entry leaves
    // its numbers out, so the reader's defaults apply, while pop sets both variances to 0 and can
    // be compared exactly. Nothing is written to sounds.json here, which lets a test add entries
    // first or do without the file.
    void SetUp() override {
        Json music = Json::array({{{"name", "lnx"}, {"loop", true}}});
        for (const std::string& track : kTracks) music.push_back({{"name", track}, {"loop", true}});
        Json effects = Json::array({{{"name", "click"}},
                                    {{"name", "pop"}, {"volume", 0.5}, {"volumeVariance", 0}, {"pitchVariance", 0}}});
        soundList = {{"music", music}, {"effects", effects}};
        for (std::string name : {"lnx", "click", "pop"}) content.CopyClip(name, name);
        for (const std::string& track : kTracks) content.CopyClip(track, track);
        // Music starts at its off level and effects at their on level, so switching music on or
        // effects off moves the mixer away from what the scene authored.
        WriteAudioScene(content, {{"masterMixer", {{"MusicVol", -80}, {"SFXsVol", -12}}}});
    }
    void WriteSoundList() { content.Write("sounds/sounds.json", soundList.dump(2)); }

    // Lists clips in the order the device started them, including those stopped since. Passing 1
    // for from leaves out the theme that loading starts.
    static std::vector<std::string> Names(const RecordingAudioDevice& device, std::size_t from = 0) {
        std::vector<std::string> names;
        for (std::size_t i = from; i < device.played().size(); ++i) names.push_back(device.played()[i].clip);
        return names;
    }
    // The result refers into manager.sounds, so it is valid only while the manager lives and that
    // list stays unchanged.
    static const Sound& Entry(const AudioManager& manager, const std::string& name) {
        auto found = std::find_if(manager.sounds.begin(), manager.sounds.end(),
                                  [&](const Sound& sound) { return sound.name == name; });
        TENDRELL_ASSERT(found != manager.sounds.end(), "no such sound in the test list");
        return *found;
    }

    TempDir content;
    Json soundList;
    // Built before a test body creates its engine and destroyed after it, so it spans the messages
    // of construction and loading too.
    LogCapture log;
};

TEST_F(AudioManagerTest, StartCreatesOnePlayerPerSoundAndPlaysTheThemeAtTheAuthoredLevels) {
    WriteSoundList();
    AudioEngine game(content.path());
    AudioManager& manager = game.LoadMain1();

    ASSERT_EQ(manager.sounds.size(), 9u);
    // A set drops repeated pointers, so two sounds sharing one player would leave fewer than nine
    // entries.
    std::set<AudioPlayer*> players;
    for (const Sound& sound : manager.sounds) {
        ASSERT_NE(sound.source, nullptr) << sound.name;
        EXPECT_EQ(&sound.source->sceneObject(), &manager.sceneObject());
        // A clip handle of 0 marks a sound whose file could not be loaded.
        EXPECT_NE(sound.clip, 0u) << sound.name;
        EXPECT_EQ(sound.source->clip, sound.clip);
        EXPECT_EQ(sound.source->loop, sound.loop);
        EXPECT_EQ(sound.source->group, sound.mixer);
        players.insert(sound.source);
    }
    EXPECT_EQ(players.size(), manager.sounds.size());
    EXPECT_EQ(Entry(manager, "click").mixer, AudioGroup::Effects);
    EXPECT_TRUE(Entry(manager, "znch").loop);

    ASSERT_EQ(Names(game.audio()), std::vector<std::string>{"lnx"});
    // The gain is taken from the play record and not from the device's present state, so it tells
    // which level was in force at the moment the theme started.
    const auto& theme = game.audio().played()[0];
    EXPECT_EQ(theme.group, AudioGroup::Music);
    EXPECT_TRUE(theme.loop);
    // The authored levels reach the device before the theme starts.
    EXPECT_NEAR(theme.groupGain, kOffGain, 1e-7);
    EXPECT_NEAR(game.audio().groupGain(AudioGroup::Effects), kEffectsOnGain, 1e-6);
    // The theme's name has only three letters, too short to count as the music track.
    EXPECT_EQ(manager.musicTrack, nullptr);
    EXPECT_EQ(log.Warnings(), 0) << log.All();
}

TEST_F(AudioManagerTest, ToggleMusicSetsMusicVolAndTheMusicGain) {
    WriteSoundList();
    AudioEngine game(content.path());
    AudioManager& manager = game.LoadMain1();
    struct Case {
        bool isOn;
        float decibels;
        double gain;
    };
    // Off stands between two ons, so the last case shows that the level comes back, and it leaves
    // music on for the Play after the loop.
    const Case cases[] = {{true, -15.0f, kMusicOnGain}, {false, -80.0f, kOffGain}, {true, -15.0f, kMusicOnGain}};
    int toggles = 0;
    for (const Case& c : cases) {
        manager.ToggleMusic(c.isOn);
        ++toggles;
        // Decibels are compared exactly because float holds these whole numbers without rounding;
        // the gains come from a power and need a tolerance.
        EXPECT_EQ(manager.masterMixer.GetFloat("MusicVol"), c.decibels) << c.isOn;
        EXPECT_NEAR(game.audio().groupGain(AudioGroup::Music), c.gain, 1e-6) << c.isOn;
        EXPECT_EQ(manager.masterMixer.GetFloat("SFXsVol"), -12.0f);
        EXPECT_NEAR(game.audio().groupGain(AudioGroup::Effects), kEffectsOnGain, 1e-6);
        // The log is not cleared between rounds, so the count has to grow 1, 2, 3 with the calls.
        EXPECT_EQ(log.Count(LogLevel::Info, "SET MUSIC TOGGLE"), toggles);
    }
    manager.Play("sputnik");
    EXPECT_NEAR(game.audio().played().back().groupGain, kMusicOnGain, 1e-6);
}

TEST_F(AudioManagerTest, ToggleSfxFlipsTheStoredSettingAndSetsSfxsVol) {
    WriteSoundList();
    struct Case {
        std::optional<int> stored;
        int storedAfter;
        float decibels;
        double gain;
    };
    // The stored number works as an off flag. A value of 1 or more means off and toggles to 0; a
    // lower one means on and toggles to 1. So 5 becomes 0, -3 becomes 1, and a missing key behaves
    // like 0.
    const Case cases[] = {{std::nullopt, 1, -80.0f, kOffGain},
                          {0, 1, -80.0f, kOffGain},
                          {-3, 1, -80.0f, kOffGain},
                          {1, 0, -12.0f, kEffectsOnGain},
                          {5, 0, -12.0f, kEffectsOnGain}};
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, int>> stored;
        if (c.stored) stored.push_back({"SFX", *c.stored});
        // Every case gets its own engine, since the stored value has to be in place before the
        // manager loads.
        AudioEngine game(content.path(), 1, stored);
        AudioManager& manager = game.LoadMain1();
        manager.ToggleSFX();
        std::string label = c.stored ? std::to_string(*c.stored) : "missing";
        // The fallback -100 is a value the toggle does not write, so a key left unwritten shows as
        // a mismatch instead of passing for 0 or 1.
        EXPECT_EQ(game.preferences().GetInt("SFX", -100), c.storedAfter) << label;
        EXPECT_EQ(manager.masterMixer.GetFloat("SFXsVol"), c.decibels) << label;
        EXPECT_NEAR(game.audio().groupGain(AudioGroup::Effects), c.gain, 1e-6) << label;
        EXPECT_EQ(manager.masterMixer.GetFloat("MusicVol"), -80.0f) << label;
    }
}

TEST_F(AudioManagerTest, ToggleSfxAlternatesFromAMissingSetting) {
    WriteSoundList();
    AudioEngine game(content.path());
    AudioManager& manager = game.LoadMain1();
    // Each call reads what the one before it stored: missing turns into 1, then 1 into 0, then 0
    // into 1, with the mixer level following.
    const std::pair<int, float> expected[] = {{1, -80.0f}, {0, -12.0f}, {1, -80.0f}};
    for (const auto& [stored, decibels] : expected) {
        manager.ToggleSFX();
        EXPECT_EQ(game.preferences().GetInt("SFX", -100), stored);
        EXPECT_EQ(manager.masterMixer.GetFloat("SFXsVol"), decibels);
    }
}

// The switch a player set in an earlier run holds from the start of the next.
TEST_F(AudioManagerTest, TheStoredEffectsSwitchHoldsFromTheStart) {
    WriteSoundList();
    struct Case {
        std::optional<int> stored;
        float decibels;  // before any toggle
        bool on;
    };
    // The scene authors SFXsVol at -12 for every case, so the -80 in the last two can come only
    // from the stored switch.
    const Case cases[] = {{std::nullopt, -12.0f, true}, {0, -12.0f, true}, {1, -80.0f, false}, {3, -80.0f, false}};
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, int>> stored;
        if (c.stored) stored.push_back({"SFX", *c.stored});
        AudioEngine game(content.path(), 1, stored);
        AudioManager& manager = game.LoadMain1();
        std::string label = c.stored ? std::to_string(*c.stored) : "missing";
        EXPECT_EQ(manager.masterMixer.GetFloat("SFXsVol"), c.decibels) << label;
        EXPECT_NEAR(game.audio().groupGain(AudioGroup::Effects), c.on ? kEffectsOnGain : kOffGain, 1e-6) << label;
        EXPECT_EQ(AudioManager::IsSFXOn(), c.on) << label;
        manager.ToggleSFX();
        EXPECT_EQ(AudioManager::IsSFXOn(), !c.on) << label;
        // The toggle ends at the opposite of the starting level: a stored 3 starts at -80 and ends
        // at -12.
        EXPECT_EQ(manager.masterMixer.GetFloat("SFXsVol"), c.on ? -80.0f : -12.0f) << label;
    }
}

// Between days the theme, then each track, gives way to the next: never two
// pieces of music at once, and the effects still playing are left alone.
TEST_F(AudioManagerTest, NextTrackFadesTheMusicPlayingAndStartsOneTrack) {
    WriteSoundList();
    AudioEngine game(content.path(), 5);
    AudioManager& manager = game.LoadMain1();
    // Names the music voices not yet told to stop. A fading voice is marked stopped as soon as its
    // fade is ordered, so one name is left straight after NextTrack.
    auto musicPlaying = [&] {
        std::vector<std::string> names;
        for (const auto& voice : game.audio().played())
            if (voice.group == AudioGroup::Music && !voice.stopped) names.push_back(voice.clip);
        return names;
    };
    ASSERT_EQ(musicPlaying(), std::vector<std::string>{"lnx"});
    // Puts an effect at record 1, to be checked after the loop.
    manager.Play("click");
    std::set<std::string> heard;
    for (int day = 0; day < 30; ++day) {
        // A stopped voice keeps its record, so starting one track must add exactly one to this
        // size.
        std::size_t before = game.audio().played().size();
        manager.NextTrack();
        std::vector<std::string> playing = musicPlaying();
        ASSERT_EQ(playing.size(), 1u) << day;
        EXPECT_NE(std::find(kTracks.begin(), kTracks.end(), playing[0]), kTracks.end()) << playing[0];
        EXPECT_EQ(game.audio().played().back().clip, playing[0]);
        EXPECT_EQ(game.audio().played().size(), before + 1) << "one track starts, nothing else";
        heard.insert(playing[0]);
    }
    const auto& theme = game.audio().played()[0];
    EXPECT_TRUE(theme.stopped);
    EXPECT_FLOAT_EQ(theme.fadeSeconds, AudioManager::kMusicFadeSeconds);
    EXPECT_FALSE(game.audio().played()[1].stopped) << "the click is an effect";
    // Thirty draws have to reach at least four of the six tracks. The seed is fixed at 5, so the
    // outcome repeats from run to run. Drawing the same track twice in a row is not ruled out
    // here.
    EXPECT_GT(heard.size(), 3u);
    EXPECT_EQ(log.Warnings(), 0) << log.All();
}

TEST_F(AudioManagerTest, NamesMatchExactlyOrWarn) {
    WriteSoundList();
    AudioEngine game(content.path());
    AudioManager& manager = game.LoadMain1();
    // Names are neither case-folded nor trimmed: the first two differ from list entries only in
    // case, the third only by its trailing space.
    for (std::string name : {"LNX", "Sputnik", "sputnik ", ""}) {
        // Play and Stop warn in the same words, so the log is cleared before each call to tie the
        // count of 1 to that call.
        log.Clear();
        manager.Play(name);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Sound: " + name + " not found!"), 1) << log.All();
        log.Clear();
        manager.Stop(name);
        EXPECT_EQ(log.Count(LogLevel::Warning, "Sound: " + name + " not found!"), 1) << log.All();
    }
    EXPECT_EQ(Names(game.audio()), std::vector<std::string>{"lnx"});
    EXPECT_FALSE(game.audio().played()[0].stopped);
    // "Sputnik" is long enough to become the music track, so null here shows that the lookup must
    // succeed before the track is set.
    EXPECT_EQ(manager.musicTrack, nullptr);
}

TEST_F(AudioManagerTest, TheMusicTrackIsTheLastSoundNamedLongerThanThreeLetters) {
    WriteSoundList();
    AudioEngine game(content.path());
    AudioManager& manager = game.LoadMain1();
    // The length of the name decides, not the group. Both pop and lnx have three letters and leave
    // sputnik in place, although lnx is music, while click is an effect with five letters and
    // takes over.
    const std::pair<const char*, const char*> steps[] = {
        {"sputnik", "sputnik"}, {"pop", "sputnik"}, {"lnx", "sputnik"}, {"click", "click"}, {"znch", "znch"}};
    for (const auto& [played, track] : steps) {
        manager.Play(played);
        ASSERT_NE(manager.MusicTrackSound(), nullptr) << played;
        EXPECT_EQ(manager.MusicTrackSound()->name, track) << played;
        // The raw player pointer and the list entry found by MusicTrackSound have to describe the
        // same sound.
        EXPECT_EQ(manager.musicTrack, Entry(manager, track).source);
    }
}

TEST_F(AudioManagerTest, PlayDrawsVolumeAndPitchAroundTheBaseAndRestartsThePlayer) {
    WriteSoundList();
    AudioEngine game(content.path());
    AudioManager& manager = game.LoadMain1();
    // Each extreme starts beyond the far end of its allowed range, so the first draw replaces it.
    float lowest = 1, highest = 0, lowestPitch = 2, highestPitch = 0;
    for (int i = 0; i < 200; ++i) {
        manager.Play("click");
        const auto& played = game.audio().played().back();
        // The defaults, volume 0.75 and variance 0.1, give 0.75 * (1 ± 0.05), which is 0.7125 to
        // 0.7875: the variance is the full relative width of the spread, half on each side. Pitch
        // 1 with variance 0.1 gives 0.95 to 1.05 in the same way.
        ASSERT_GE(played.volume, 0.7125f);
        ASSERT_LE(played.volume, 0.7875f);
        ASSERT_GE(played.pitch, 0.95f);
        ASSERT_LE(played.pitch, 1.05f);
        lowest = std::min(lowest, played.volume);
        highest = std::max(highest, played.volume);
        lowestPitch = std::min(lowestPitch, played.pitch);
        highestPitch = std::max(highestPitch, played.pitch);
    }
    // The draws cover the range, not one point of it.
    EXPECT_LT(lowest, 0.72f);
    // These four limits cut off the outer tenth of each range, 0.0075 of 0.075 for volume and 0.01
    // of 0.1 for pitch. Among 200 even draws some all but surely land there.
    EXPECT_GT(highest, 0.78f);
    EXPECT_LT(lowestPitch, 0.96f);
    EXPECT_GT(highestPitch, 1.04f);
    // Each Play of the same sound cut off the one before.
    const auto& played = game.audio().played();
    // Record 0 is the theme on its own player and the last click still sounds, so the loop covers
    // records 1 to 199 of 201.
    for (std::size_t i = 1; i + 1 < played.size(); ++i) EXPECT_TRUE(played[i].stopped) << i;
    EXPECT_FALSE(played.back().stopped);

    manager.Play("pop");
    // With both variances at 0 nothing is drawn around the base, so exact equality holds.
    EXPECT_EQ(game.audio().played().back().volume, 0.5f);
    EXPECT_EQ(game.audio().played().back().pitch, 1.0f);
}

TEST_F(AudioManagerTest, StopEndsOneSoundAndAllStopEndsEvery) {
    WriteSoundList();
    AudioEngine game(content.path());
    AudioManager& manager = game.LoadMain1();
    manager.Play("sputnik");
    manager.Play("click");
    manager.Stop("sputnik");
    const auto& played = game.audio().played();
    ASSERT_EQ(Names(game.audio()), (std::vector<std::string>{"lnx", "sputnik", "click"}));
    EXPECT_FALSE(played[0].stopped);
    EXPECT_TRUE(played[1].stopped);
    EXPECT_FALSE(played[2].stopped);
    EXPECT_FALSE(Entry(manager, "sputnik").source->isPlaying());

    manager.AllStop();
    for (const auto& voice : played) EXPECT_TRUE(voice.stopped) << voice.clip;
    for (const Sound& sound : manager.sounds) EXPECT_FALSE(sound.source->isPlaying()) << sound.name;
    // AllStop ends playback but does not reset the music track, which is still the last long name
    // played.
    EXPECT_EQ(manager.MusicTrackSound()->name, "click");
    EXPECT_EQ(log.Warnings(), 0) << log.All();
}

TEST_F(AudioManagerTest, PlayRandomPicksAmongTheSixTracksWithTheSeededRandom) {
    WriteSoundList();
    // Every call builds a fresh engine, so an equal seed begins the same random sequence again.
    auto picks = [&](std::uint32_t seed) {
        AudioEngine game(content.path(), seed);
        AudioManager& manager = game.LoadMain1();
        for (int i = 0; i < 60; ++i) manager.PlayRandom();
        std::vector<std::string> names = Names(game.audio(), 1);
        EXPECT_EQ(manager.MusicTrackSound()->name, names.back());
        return names;
    };
    std::vector<std::string> first = picks(7);
    ASSERT_EQ(first.size(), 60u);
    std::set<std::string> distinct(first.begin(), first.end());
    // Sixty even draws miss a given track with a chance of (5/6)^60, about 0.00002, so all six are
    // expected to appear.
    EXPECT_EQ(distinct, std::set<std::string>(kTracks.begin(), kTracks.end()));
    EXPECT_EQ(picks(7), first);
    EXPECT_NE(picks(8), first);
}

TEST_F(AudioManagerTest, AMissingOrUnreadableClipWarnsAndStaysSilent) {
    // The first added entry has no file at all; the second gets a file that exists but holds no
    // audio. Both must be added before the list is written.
    soundList["effects"].push_back({{"name", "ghost"}});
    soundList["effects"].push_back({{"name", "broken"}});
    content.Write("sounds/broken.ogg", "this is not a sound");
    WriteSoundList();
    AudioEngine game(content.path());
    AudioManager& manager = game.LoadMain1();

    for (std::string name : {"ghost", "broken"}) {
        EXPECT_EQ(log.Count(LogLevel::Warning, "Sound " + name + ": cannot load"), 1) << log.All();
        // A failed load keeps the entry and its player and only leaves the handle at 0, so later
        // calls by name still find the sound.
        EXPECT_EQ(Entry(manager, name).clip, 0u);
        ASSERT_NE(Entry(manager, name).source, nullptr);
    }
    EXPECT_TRUE(log.Has(LogLevel::Warning, "stays silent"));
    EXPECT_EQ(log.Warnings(), 2) << log.All();

    log.Clear();
    // A listed sound without a clip differs from an unknown name: Play and Stop accept it without
    // a warning, and no play record is made.
    manager.Play("ghost");
    manager.Play("click");
    manager.Stop("broken");
    EXPECT_EQ(log.Warnings(), 0) << log.All();
    EXPECT_EQ(Names(game.audio()), (std::vector<std::string>{"lnx", "click"}));
}

TEST_F(AudioManagerTest, WithoutASoundListNothingPlaysAndTheThemeIsReportedMissing) {
    AudioEngine game(content.path());
    AudioManager& manager = game.LoadMain1();
    EXPECT_TRUE(manager.sounds.empty());
    EXPECT_TRUE(log.Has(LogLevel::Warning, "sounds.json: file not found")) << log.All();
    EXPECT_TRUE(log.Has(LogLevel::Warning, "Sound: lnx not found!")) << log.All();
    // Picking and stopping must both cope with an empty list.
    manager.PlayRandom();
    manager.AllStop();
    EXPECT_TRUE(game.audio().played().empty());
}

TEST(SoundListTest, ReadsBothGroupsWithDefaultsAndSkipsWhatCannotBeUsed) {
    TempDir content;
    // The unknown key "seconds" is passed over without a problem. The bad effects each show one
    // reason for refusal: a name that is no string, a loop that is no boolean, a volume that is no
    // number, a repeated name and an entry that is no object.
    content.Write("sounds/sounds.json", Json{{"music", {{{"name", "lnx"}, {"loop", true}, {"seconds", 32}}}},
                                             {"effects",
                                              {{{"name", "click"}, {"pitch", 1.2}},
                                               {{"name", 3}},
                                               {{"name", "toggle"}, {"loop", "yes"}},
                                               {{"name", "pop"}, {"volume", "loud"}},
                                               {{"name", "click"}, {"volume", 0.1}},
                                               "stray"}}}
                                                .dump());
    std::vector<std::string> problems;
    std::vector<Sound> sounds = SoundList::Read(content.path() / "sounds/sounds.json", problems);
    // A value of the wrong type drops the whole entry instead of falling back to the default, so
    // toggle and pop are both gone.
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0].name, "lnx");
    EXPECT_EQ(sounds[0].mixer, AudioGroup::Music);
    EXPECT_TRUE(sounds[0].loop);
    EXPECT_EQ(sounds[1].name, "click");
    EXPECT_EQ(sounds[1].mixer, AudioGroup::Effects);
    EXPECT_FALSE(sounds[1].loop);
    EXPECT_FLOAT_EQ(sounds[1].pitch, 1.2f);
    // The first of two entries with one name is the one kept.
    EXPECT_FLOAT_EQ(sounds[1].volume, 0.75f);
    EXPECT_FLOAT_EQ(sounds[1].volumeVariance, 0.1f);
    EXPECT_FLOAT_EQ(sounds[1].pitchVariance, 0.1f);
    // Problems come in file order. An entry without a usable name is reported by its zero-based
    // position, as effects[1] and effects[5] are; toggle and pop are reported by name.
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_NE(problems[0].find("effects[1]: name"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("toggle: loop"), std::string::npos) << problems[1];
    EXPECT_NE(problems[2].find("pop: volume"), std::string::npos) << problems[2];
    EXPECT_NE(problems[3].find("listed twice"), std::string::npos) << problems[3];
    EXPECT_NE(problems[4].find("effects[5]"), std::string::npos) << problems[4];
}

// The scene entry and the sound list the game ships with.
TEST(ShippedAudioTest, TheGameSceneAndSoundListLoadEverySoundSilentUntilTheMusicSwitch) {
    TempDir content;
    std::ifstream sceneFile(SourceAssets() / "scenes" / "Main1.json");
    Json scene = Json::parse(sceneFile);
    Json entry;
    // Only root objects are searched, not their children. A root without components counts as
    // having none, and if several match, the last one is used.
    for (const Json& root : scene["roots"])
        for (const Json& component : root.value("components", Json::array()))
            if (component["type"] == "AudioManager") entry = root;
    ASSERT_FALSE(entry.is_null()) << "Main1 has no AudioManager";
    // Keeps just the manager's root, so its shipped fields are loaded without the rest of the
    // scene.
    content.Write("scenes/Main1.json", Json{{"roots", {entry}}}.dump());
    // Links the shipped clips instead of copying them. This works only while the scratch folder
    // has no sounds entry of its own.
    fs::create_directory_symlink(SourceAssets() / "sounds", content.path() / "sounds");

    LogCapture log;
    AudioEngine game(content.path());
    AudioManager& manager = game.LoadMain1();
    EXPECT_EQ(log.Warnings(), 0) << log.All();
    EXPECT_EQ(manager.masterMixer.GetFloat("MusicVol"), -80.0f);
    EXPECT_EQ(manager.masterMixer.GetFloat("SFXsVol"), -12.0f);
    for (const Sound& sound : manager.sounds) EXPECT_NE(sound.clip, 0u) << sound.name;
    ASSERT_FALSE(game.audio().played().empty());
    EXPECT_EQ(game.audio().played()[0].clip, "lnx");

    std::vector<std::string> errors;
    // Checks the source assets directly, and each error becomes a failure of its own so that one
    // run shows them all.
    AudioManager::CheckContent(SourceAssets(), errors);
    for (const std::string& error : errors) ADD_FAILURE() << error;
}

TEST(ShippedAudioTest, TheContentCheckReportsUnlistedTracksAndMissingClips) {
    TempDir content;
    // One listed track lacks its clip and five tracks are not listed, which makes the six errors
    // expected below. An unlisted track is not reported a second time for its missing file.
    content.Write("sounds/sounds.json", Json{{"music", {{{"name", "lnx"}}, {{"name", "sputnik"}}}}}.dump());
    content.CopyClip("lnx", "lnx");
    std::vector<std::string> errors;
    AudioManager::CheckContent(content.path(), errors);
    auto mentions = [&](const std::string& part) {
        return std::count_if(errors.begin(), errors.end(),
                             [&](const std::string& error) { return error.find(part) != std::string::npos; });
    };
    EXPECT_EQ(mentions("sputnik.ogg"), 1);
    for (std::string track : {"trech_2", "brning", "cold_14", "gerych_13", "znch"})
        EXPECT_EQ(mentions("\"" + track + "\" is not listed"), 1) << track;
    EXPECT_EQ(errors.size(), 6u);
}

}  // namespace

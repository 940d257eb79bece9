/*
 * Runs the SDL audio and haptics devices without real hardware. The audio tests pick an SDL driver
 * through the environment, load clips from the shipped sounds or a scratch folder, then play, fade
 * and stop voices. Results are read from two sides: the number of mixer channels still busy, and
 * the list of played voices, which outlives the voices themselves. Tests that need shipped clips
 * skip without them, and the playback tests also skip when the mixer cannot open.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <optional>
#include <string>

#include "../ui/audio/AudioTestSupport.h"
#include "platform/desktop/SdlAudioDevice.h"
#include "platform/desktop/SdlHapticsDevice.h"

namespace {

using namespace audiotest;

// Sets SDL_AUDIODRIVER for one test and restores it after.
class AudioDriver {
public:
    explicit AudioDriver(const char* driver) {
        // The old value is copied before setenv runs, because the pointer from getenv need not
        // stay valid once the variable changes.
        if (const char* old = getenv("SDL_AUDIODRIVER")) previous_ = old;
        setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriver() {
        if (previous_)
            setenv("SDL_AUDIODRIVER", previous_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
    }
    // A copy would restore the variable a second time when it is destroyed, so copying is ruled
    // out.
    AudioDriver(const AudioDriver&) = delete;
    AudioDriver& operator=(const AudioDriver&) = delete;

private:
    // Empty when the variable was not set before; the destructor then removes it instead of
    // leaving it set to empty text.
    std::optional<std::string> previous_;
};

fs::path ShippedClip(const std::string& name) { return SourceAssets() / "sounds" / (name + ".ogg"); }

TEST(SdlAudioDeviceTest, PlaysAndStopsAnOggOnTheDummyDriver) {
    if (!fs::exists(ShippedClip("click")) || !fs::exists(ShippedClip("lnx"))) GTEST_SKIP() << "no shipped clips";
    // Declared before the device: the variable must be set when Open runs, and locals are
    // destroyed in reverse order, so it is restored only after the device is gone.
    AudioDriver driver("dummy");
    LogCapture log;
    SdlAudioDevice device;
    if (!device.Open()) GTEST_SKIP() << "SDL_mixer cannot open the dummy driver: " << log.All();

    std::string error;
    AudioClipId click = device.LoadClip(ShippedClip("click"), error);
    AudioClipId theme = device.LoadClip(ShippedClip("lnx"), error);
    // An id of 0 means that the load failed.
    ASSERT_NE(click, 0u) << error;
    ASSERT_NE(theme, 0u) << error;

    device.SetGroupGain(AudioGroup::Music, 0.25f);
    AudioVoiceId music = device.Play(theme, AudioGroup::Music, true, 0.75f, 1.0f);
    AudioVoiceId effect = device.Play(click, AudioGroup::Effects, false, 0.5f, 1.0f);
    ASSERT_NE(music, 0u);
    ASSERT_NE(effect, 0u);
    EXPECT_EQ(device.PlayingChannels(), 2);
    device.SetGroupGain(AudioGroup::Music, 0.0001f);  // a playing loop follows its group's level
    EXPECT_EQ(device.PlayingChannels(), 2);
    device.Stop(effect);
    EXPECT_EQ(device.PlayingChannels(), 1);
    device.Stop(music);
    EXPECT_EQ(device.PlayingChannels(), 0);

    // Both voices have stopped, yet both records remain, in the order of the Play calls.
    ASSERT_EQ(device.played().size(), 2u);
    EXPECT_EQ(device.played()[0].clip, "lnx");
    // The record keeps the group gain from the moment of Play: 0.25, although the group was
    // lowered to 0.0001 afterwards.
    EXPECT_FLOAT_EQ(device.played()[0].groupGain, 0.25f);
    EXPECT_TRUE(device.played()[1].stopped);
    EXPECT_EQ(log.Warnings(), 0) << log.All();
}

// Music giving way between days: an audible loop keeps its channel while it
// fades; a silent one (the sound switch off) and a fade of no length stop at
// once, so no unheard loop keeps a channel for good.
TEST(SdlAudioDeviceTest, AFadedLoopEndsAndASilentOneStopsAtOnce) {
    if (!fs::exists(ShippedClip("lnx"))) GTEST_SKIP() << "no shipped clips";
    AudioDriver driver("dummy");
    LogCapture log;
    SdlAudioDevice device;
    if (!device.Open()) GTEST_SKIP() << "SDL_mixer cannot open the dummy driver: " << log.All();
    std::string error;
    AudioClipId theme = device.LoadClip(ShippedClip("lnx"), error);
    ASSERT_NE(theme, 0u) << error;

    AudioVoiceId audible = device.Play(theme, AudioGroup::Music, true, 0.75f, 1.0f);
    // Thirty seconds is far longer than the test runs, so the channel is still busy at the next
    // check.
    device.FadeOut(audible, 30.0f);
    EXPECT_EQ(device.PlayingChannels(), 1) << "still fading";
    // The record counts as stopped as soon as the fade begins, while the channel is still in use.
    EXPECT_TRUE(device.played()[0].stopped);
    EXPECT_FLOAT_EQ(device.played()[0].fadeSeconds, 30.0f);
    device.FadeOut(audible, 30.0f);  // already fading: nothing more happens
    EXPECT_EQ(device.PlayingChannels(), 1);

    AudioVoiceId atOnce = device.Play(theme, AudioGroup::Music, true, 0.75f, 1.0f);
    EXPECT_EQ(device.PlayingChannels(), 2);
    device.FadeOut(atOnce, 0.0f);
    EXPECT_EQ(device.PlayingChannels(), 1);

    // At this group gain the next loop counts as silent, so its 30-second fade is skipped and the
    // count drops from 2 to 1 at once. The channel that remains belongs to the first loop, still
    // fading.
    device.SetGroupGain(AudioGroup::Music, 0.0001f);
    AudioVoiceId silent = device.Play(theme, AudioGroup::Music, true, 0.75f, 1.0f);
    EXPECT_EQ(device.PlayingChannels(), 2);
    device.FadeOut(silent, 30.0f);
    EXPECT_EQ(device.PlayingChannels(), 1);
    EXPECT_TRUE(device.played()[2].stopped);
    EXPECT_EQ(log.Warnings(), 0) << log.All();
}

TEST(SdlAudioDeviceTest, RefusesWhatIsNoReadableOgg) {
    AudioDriver driver("dummy");
    TempDir folder;
    folder.Write("noise.ogg", "RIFF and more");
    folder.Write("damaged.ogg", "OggS but nothing after the mark");
    SdlAudioDevice device;
    // These two must be refused even if the device never opens. The damaged file begins with the
    // right mark, so it joins the list only when Open succeeds.
    std::vector<std::string> refused = {"absent.ogg", "noise.ogg"};
    // Only a real decoder can tell a damaged stream from a good one.
    if (device.Open()) refused.push_back("damaged.ogg");
    for (const std::string& file : refused) {
        std::string error;
        EXPECT_EQ(device.LoadClip(folder.path() / file, error), 0u) << file;
        EXPECT_FALSE(error.empty()) << file;
    }
}

TEST(SdlAudioDeviceTest, WithoutSoundOutputItWarnsOnceAndStillRecords) {
    if (!fs::exists(ShippedClip("click"))) GTEST_SKIP() << "no shipped clips";
    AudioDriver driver("no-such-driver");
    LogCapture log;
    SdlAudioDevice device;
    std::string error;
    // Loading comes before Open here, so a clip must get its id without a working output.
    AudioClipId click = device.LoadClip(ShippedClip("click"), error);
    ASSERT_NE(click, 0u) << error;
    EXPECT_FALSE(device.Open());
    // Play still hands out a voice id without output, so callers need no special case; the call is
    // recorded but takes no channel.
    EXPECT_NE(device.Play(click, AudioGroup::Effects, false, 0.5f, 1.0f), 0u);
    EXPECT_NE(device.Play(click, AudioGroup::Effects, false, 0.5f, 1.0f), 0u);
    EXPECT_EQ(device.PlayingChannels(), 0);
    EXPECT_EQ(device.played().size(), 2u);
    // One failed Open and two plays together give a single warning.
    EXPECT_EQ(log.Count(LogLevel::Warning, "No sound output"), 1) << log.All();
}

TEST(SdlHapticsDeviceTest, RecordsEveryPulseWithOrWithoutAController) {
    SdlHapticsDevice device;
    device.Play(HapticPulse::MediumImpact);
    device.Play(HapticPulse::Success);
    device.Play(HapticPulse::MediumImpact);
    EXPECT_EQ(device.Count(HapticPulse::MediumImpact), 2);
    EXPECT_EQ(device.Count(HapticPulse::Success), 1);
    EXPECT_EQ(device.Count(HapticPulse::Vibrate), 0);
}

}  // namespace

/*
 * Checks when a pulse reaches the recording haptics device: the stored isVibration switch decides
 * until a gate is set, and then the gate does. The Haptics calls are static, so each test builds
 * an engine first and reads the pulses back from that engine's device. No scene is loaded.
 */
#include <gtest/gtest.h>

#include <optional>

#include "AudioTestSupport.h"
#include "ui/audio/Haptics.h"

namespace {

using namespace audiotest;

struct Counts {
    int vibrate, medium, success;
    bool operator==(const Counts&) const = default;
};

// The values fill Counts by position, so their order must match its fields.
Counts CountsOf(const RecordingHapticsDevice& device) {
    return {device.Count(HapticPulse::Vibrate), device.Count(HapticPulse::MediumImpact),
            device.Count(HapticPulse::Success)};
}

// Adds {1, 2, 1} while vibration is on and nothing while it is off.
void PlayEachPulse() {
    Haptics::Vibrate();
    Haptics::MediumImpact();
    Haptics::MediumImpact();
    Haptics::Success();
}

TEST(HapticsTest, WithoutAGateTheStoredVibrationSwitchDecides) {
    TempDir content;
    struct Case {
        std::optional<int> stored;
        Counts expected;
    };
    // Only a missing key or exactly 1 lets pulses through; 2 counts as off.
    const Case cases[] = {{std::nullopt, {1, 2, 1}}, {1, {1, 2, 1}}, {0, {0, 0, 0}}, {2, {0, 0, 0}}};
    for (const Case& c : cases) {
        std::vector<std::pair<std::string, int>> stored;
        if (c.stored) stored.push_back({"isVibration", *c.stored});
        AudioEngine game(content.path(), 1, stored);
        PlayEachPulse();
        EXPECT_EQ(CountsOf(game.haptics()), c.expected) << (c.stored ? std::to_string(*c.stored) : "missing");
    }
}

TEST(HapticsTest, TheSwitchIsReadAtEveryPulse) {
    TempDir content;
    AudioEngine game(content.path());
    game.preferences().SetInt("isVibration", 0);
    PlayEachPulse();
    game.preferences().SetInt("isVibration", 1);
    Haptics::Success();
    EXPECT_EQ(CountsOf(game.haptics()), (Counts{0, 0, 1}));
}

TEST(HapticsTest, PulsesAreRecordedOnlyWhileTheGateIsOn) {
    TempDir content;
    AudioEngine game(content.path());
    bool vibration = true;
    // The capture is by reference, so later changes to the variable reach the gate, and the
    // variable must outlive every pulse.
    Haptics::SetVibrationGate([&vibration] { return vibration; });
    game.preferences().SetInt("isVibration", 0);  // the gate, not the store, decides now
    PlayEachPulse();
    vibration = false;
    PlayEachPulse();
    EXPECT_FALSE(Haptics::IsVibrationOn());
    vibration = true;
    Haptics::MediumImpact();
    EXPECT_EQ(CountsOf(game.haptics()), (Counts{1, 3, 1}));

    const auto& played = game.haptics().played();
    // Four pulses from the first round, none from the second and one at the end.
    ASSERT_EQ(played.size(), 5u);
    EXPECT_EQ(played[0].pulse, HapticPulse::Vibrate);
    EXPECT_EQ(played[3].pulse, HapticPulse::Success);
    EXPECT_EQ(played[4].pulse, HapticPulse::MediumImpact);
}

TEST(HapticsTest, ANewEngineStartsWithoutTheOldGate) {
    TempDir content;
    {
        AudioEngine game(content.path());
        Haptics::SetVibrationGate([] { return false; });
        Haptics::MediumImpact();
        EXPECT_EQ(CountsOf(game.haptics()), (Counts{0, 0, 0}));
    }
    // A gate left over from the first engine would keep this count at zero.
    AudioEngine game(content.path());
    Haptics::MediumImpact();
    EXPECT_EQ(CountsOf(game.haptics()), (Counts{0, 1, 0}));
}

}  // namespace

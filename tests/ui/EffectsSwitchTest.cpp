// The sound-effects switch of the settings panel, played through the whole
// game headless as a player reaches it: the settings button, then the switch.
#include <string>

#include "platform/headless/RecordingAudioDevice.h"
#include "platform/widgets/Image.h"
#include "ui/PlayFixture.h"
#include "ui/SettingsPanel.h"

namespace {
constexpr float kOffGain = 0.0001f;  // -80 dB

const RecordingAudioDevice& Recorder(PlayFixture& play) {
    auto* device = dynamic_cast<RecordingAudioDevice*>(play.app->engine().Service<AudioDevice>());
    TENDRELL_ASSERT(device, "a headless run records its sounds");
    return *device;
}

std::string EffectsSprite() { return SettingsPanel::Instance()->effectsSettingsImage->sprite; }

// The settings button shows on the start panel of every week after the first.
void ReachTheSecondWeek(PlayFixture& play) {
    for (int day = 0; day < 3; ++day) play.PlayDay(1);
    play.Run("tap RewardButton");
    play.Run("expect flag StartPanel IsShow true");
}

void ExpectEffects(PlayFixture& play, const char* state, int stored, const char* sprite) {
    EXPECT_EQ(play.Pref("SFX"), stored);
    EXPECT_EQ(EffectsSprite(), sprite);
    EXPECT_EQ(play.State()["sounds"]["effects"], state);
    EXPECT_EQ(play.State()["sounds"]["SFXsVol"], stored ? -80.0 : -12.0);
}
}  // namespace

TEST(EffectsSwitch, MutesEveryEffectUntilSwitchedBackAndShowsItsState) {
    PlayFixture play;
    ReachTheSecondWeek(play);
    play.Run("tap ShowSettingsPanelButton");
    EXPECT_EQ(EffectsSprite(), "icons/effects_on");
    int pulses = play.State()["haptics"]["medium"].get<int>();

    play.Run("tap EffectsButton");
    ExpectEffects(play, "off", 1, "icons/effects_off");
    EXPECT_EQ(play.State()["haptics"]["medium"].get<int>(), pulses + 1);
    play.Run("tap CloseSettingsPanelButton");

    // Back on, the switch answers audibly; then off again for the day.
    play.Run("tap ShowSettingsPanelButton");
    play.Run("tap EffectsButton");
    ExpectEffects(play, "on", 0, "icons/effects_on");
    play.Run("sound heard toggle");
    EXPECT_GT(Recorder(play).played().back().groupGain, 0.2f);
    play.Run("tap EffectsButton");
    ExpectEffects(play, "off", 1, "icons/effects_off");

    // A day played with the effects off: every effect starts at the muted
    // level, the music keeps its own.
    std::size_t from = Recorder(play).played().size();
    play.Run("tap CloseSettingsPanelButton");
    play.Run("tap TapToPlayButton");
    play.PlayDay(1);
    play.Run("sound heard click panel_close level_complete");
    const auto& played = Recorder(play).played();
    for (std::size_t i = from; i < played.size(); ++i) {
        if (played[i].group == AudioGroup::Effects)
            EXPECT_NEAR(played[i].groupGain, kOffGain, 1e-6) << played[i].clip;
        else
            EXPECT_GT(played[i].groupGain, 0.1f) << played[i].clip;
    }
}

// The language arrows of the settings reach every static text once the
// loading screen, whose localizer started first, is gone: the game scene's
// own localizer is the one its set-up publishes.
#include <gtest/gtest.h>

#include "ui/PlayFixture.h"

namespace {

TEST(LanguageChange, TheSettingsArrowsRelabelTheGameAfterTheLoadingScreenIsGone) {
    PlayFixture play;
    play.Wait(3.5);
    play.Run("expect state activeScene Main1");
    play.Run("dev day 3");  // the first day of a week opens the start panel, with the settings button
    play.Wait(2.0);
    play.Run("tap ShowSettingsPanelButton");
    play.Wait(1.0);
    play.Run("tap NextLanguageButton");
    play.Run("expect text SettingsPanel/CurrentLanguage 日本語");
    play.Run("expect text SettingsPanel/TitleText 設定");
    play.Run("expect text StartPanel/StartButtonText プレイ");
    play.Run("tap PrevLanguageButton");
    play.Run("expect text SettingsPanel/TitleText SETTINGS");
}

}  // namespace

// The loading screen in the device's language, from the first frame of a
// fresh installation: "LOADING..." from the game's nine-language texts, the
// title words from the loading screen's own eight-language table (which has
// no Japanese or Korean: English there).
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/headless/ScriptRunner.h"
#include "support/LogCapture.h"
#include "support/ScratchDir.h"
#include "support/TestEngine.h"

namespace {

struct LoadingCase {
    const char* tag;      // the device language
    const char* loading;  // "LOADING..." in it
    const char* word2;    // the second and third title words
    const char* word3;
};

class LoadingLanguage : public ::testing::TestWithParam<LoadingCase> {};

// Starts the whole game headless and reads the labels by their scene paths through script lines,
// so a renamed or moved label fails here as well as a wrong text.
TEST_P(LoadingLanguage, TheLoadingScreenSpeaksTheDeviceLanguage) {
    const LoadingCase& param = GetParam();
    LogCapture quiet;
    // An empty data directory for each case means that no stored language can override the device
    // tag. It is declared before the app and so outlives it.
    ScratchDir dir;
    DesktopBackends backends;
    LaunchOptions options;
    options.headless = true;
    options.dataDirectory = dir.path();
    options.contentDirectory = TestEngine::AssetsDirectory();
    options.language = param.tag;
    GameApp app(options, backends);
    app.Start();
    std::ostringstream output;
    ScriptRunner& runner = app.CreateScriptRunner(output);
    // The order matters: two frames bring the screen up, and the scene is confirmed before the
    // texts, so that a failure there is not mistaken for a wrong translation. A text may hold
    // spaces, as "DE BÉBÉ" does.
    for (const std::string& line : {std::string("frames 2"), std::string("expect state activeScene Loading"),
                                    std::string("expect text AfterGDPRCheck/LoadingText ") + param.loading,
                                    std::string("expect text LoadingScreen/TitleWord1Text TENDRELL"),
                                    std::string("expect text LoadingScreen/TitleWord2Text ") + param.word2,
                                    std::string("expect text LoadingScreen/TitleWord3Text ") + param.word3}) {
        std::string error;
        // An expectation rather than an assertion, so the remaining lines still run and one
        // failing case shows every wrong label.
        EXPECT_TRUE(runner.RunLine(line, error)) << param.tag << ": " << line << ": " << error;
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, LoadingLanguage,
                         ::testing::Values(LoadingCase{"en", "LOADING...", "BABY", "DIARY"},
                                           LoadingCase{"ja", "読み込み中…", "BABY", "DIARY"},
                                           LoadingCase{"ru", "ЗАГРУЗКА...", "ДНЕВНИК", "МАЛЫША"},
                                           LoadingCase{"zh-Hans", "加载中……", "宝宝", "日记"},
                                           LoadingCase{"fr", "CHARGEMENT...", "JOURNAL", "DE BÉBÉ"},
                                           LoadingCase{"de", "LADEN...", "BABY", "TAGEBUCH"},
                                           LoadingCase{"ko", "로딩 중...", "BABY", "DIARY"}),
                         [](const auto& test) {
                             // GoogleTest allows only letters, digits and underscores in a
                             // parameter name, so the hyphen of zh-Hans has to go; a new tag with
                             // a hyphen needs the same treatment.
                             std::string name = test.param.tag;
                             return name == "zh-Hans" ? std::string("zhHans") : name;
                         });

}  // namespace

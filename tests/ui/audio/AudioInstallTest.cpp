/*
 * Starts the whole app without a window, drives it with script lines such as "sound play click",
 * and reads the outcome from "print state" as JSON. SetUp has to write the clips, the sound list
 * and the scene into a temporary folder before Start, because the app loads its content from
 * there. The preferences are changed through the engine, so the tests also show that the haptic
 * commands obey the stored switch.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "AudioTestSupport.h"
#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/headless/ScriptRunner.h"

namespace {

using namespace audiotest;

// A headless app whose start scene holds only the sound manager.
class AudioScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        Json music = Json::array({{{"name", "lnx"}, {"loop", true}}});
        for (const char* track : {"sputnik", "trech_2", "brning", "cold_14", "gerych_13", "znch"}) {
            music.push_back({{"name", track}, {"loop", true}});
            content.CopyClip(track, track);
        }
        content.CopyClip("lnx", "lnx");
        content.CopyClip("click", "click");
        content.Write("sounds/sounds.json", Json{{"music", music}, {"effects", {{{"name", "click"}}}}}.dump());
        WriteAudioScene(content, {{"masterMixer", {{"MusicVol", -80}, {"SFXsVol", -12}}}});
        // The helper's scene takes the name of the scene the app starts with.
        fs::rename(content.path() / "scenes/Main1.json", content.path() / "scenes/Loading.json");

        LaunchOptions options;
        options.headless = true;
        options.contentDirectory = content.path();
        options.dataDirectory = content.path() / "data";
        app = std::make_unique<GameApp>(options, backends);
        ASSERT_TRUE(app->Start());
        runner = &app->CreateScriptRunner(output);
    }
    void TearDown() override { app.reset(); }

    // ASSERT_TRUE leaves only this helper; the test goes on after a failed line.
    void Run(const std::string& line) {
        std::string error;
        ASSERT_TRUE(runner->RunLine(line, error)) << line << ": " << error;
    }
    Json State() {
        // Emptied first, so that the parser gets just this one printout.
        output.str("");
        Run("print state");
        return Json::parse(output.str());
    }

    LogCapture log;  // outlives the app, which resets the sink when it ends
    TempDir content;
    // Members are destroyed in reverse order, so the backends and the content folder declared
    // before the app outlive it.
    DesktopBackends backends;
    std::unique_ptr<GameApp> app;
    ScriptRunner* runner = nullptr;
    std::ostringstream output;
};

TEST_F(AudioScriptTest, PrintStateShowsTheSoundsAndThePulsesByKind) {
    Run("frames 1");
    Json state = State();
    EXPECT_EQ(state["haptics"], (Json{{"vibrate", 0}, {"medium", 0}, {"success", 0}}));
    Json sounds = state["sounds"];
    EXPECT_EQ(sounds["recent"], Json::array({"lnx"}));
    ASSERT_EQ(sounds["music"].size(), 1u);
    EXPECT_EQ(sounds["music"][0]["name"], "lnx");
    // The mixer volume is in decibels: 10 to the power of -80 / 20 is 0.0001.
    EXPECT_EQ(sounds["music"][0]["gain"], 0.0001);
    EXPECT_EQ(sounds["musicTrack"], "");
    EXPECT_EQ(sounds["MusicVol"], -80.0);
    EXPECT_EQ(sounds["SFXsVol"], -12.0);

    Run("sound music on");
    Run("sound play click");
    Run("sound random");
    Run("haptic medium");
    Run("haptic medium");
    Run("haptic success");
    // With the switch off the next pulse is not counted, so success stays at 1 below.
    app->engine().preferences().SetInt("isVibration", 0);
    Run("haptic success");
    state = State();
    sounds = state["sounds"];
    EXPECT_EQ(state["haptics"], (Json{{"vibrate", 0}, {"medium", 2}, {"success", 1}}));
    EXPECT_EQ(sounds["MusicVol"], -15.0);
    ASSERT_EQ(sounds["recent"].size(), 3u);
    EXPECT_EQ(sounds["recent"][1], "click");
    // The random pick is not known beforehand, so the other fields are compared with the reported
    // track.
    std::string track = sounds["musicTrack"];
    EXPECT_EQ(sounds["recent"][2], track);
    ASSERT_EQ(sounds["music"].size(), 2u);
    EXPECT_EQ(sounds["music"][1]["name"], track);
    // 10 to the power of -15 / 20 is 0.1778 to four places.
    EXPECT_EQ(sounds["music"][1]["gain"], 0.1778);

    Run("sound allstop");
    EXPECT_EQ(State()["sounds"]["music"], Json::array());
}

TEST_F(AudioScriptTest, TheHapticCommandObeysTheStoredSwitch) {
    app->engine().preferences().SetInt("isVibration", 0);
    Run("haptic vibrate");
    app->engine().preferences().SetInt("isVibration", 1);
    Run("haptic vibrate");
    // Two commands ran, but only the one after the switch was turned on counts.
    EXPECT_EQ(State()["haptics"]["vibrate"], 1);
    std::string error;
    // An unknown kind and a missing clip name both make RunLine return false, so these go past
    // Run, which expects success.
    EXPECT_FALSE(runner->RunLine("haptic buzz", error));
    EXPECT_FALSE(runner->RunLine("sound play", error));
}

}  // namespace

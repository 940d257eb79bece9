#pragma once

#include "support/ScratchDir.h"
#include "support/EngineSetup.h"
// Shared by the sound and haptics tests: a temporary content folder with real
// clips, a log recorder, and an engine over a memory store with the recording
// devices, as a headless run has them.

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "support/LogCapture.h"
#include "platform/desktop/DesktopDeviceInfo.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/MemoryPreferenceStore.h"
#include "platform/headless/RecordingAudioDevice.h"
#include "platform/headless/RecordingHapticsDevice.h"
#include "ui/audio/AudioInstall.h"
#include "ui/audio/AudioManager.h"

namespace audiotest {

namespace fs = std::filesystem;
using Json = nlohmann::json;

inline fs::path SourceAssets() { return TENDRELL_SOURCE_ASSETS; }

class TempDir : public ScratchDir {
public:
    // A clip of the game's own assets, copied under sounds/ (as name.ogg).
    void CopyClip(const std::string& from, const std::string& name) const {
        fs::create_directories(path() / "sounds");
        fs::copy_file(SourceAssets() / "sounds" / (from + ".ogg"), path() / "sounds" / (name + ".ogg"),
                      fs::copy_options::overwrite_existing);
    }
};


// The scene "Main1" holding only the sound manager, with these fields.
inline void WriteAudioScene(const TempDir& content, const Json& managerFields) {
    Json component = managerFields;
    component["type"] = "AudioManager";
    Json scene = {{"roots", Json::array({{{"name", "AudioManager"}, {"components", Json::array({component})}}})}};
    content.Write("scenes/Main1.json", scene.dump(2));
}

// An engine like a headless run's: memory store, recording devices, the audio types.
class AudioEngine {
public:
    explicit AudioEngine(const fs::path& content, std::uint32_t seed = 1,
                         std::vector<std::pair<std::string, int>> storedInts = {}) {
        auto preferences = std::make_unique<MemoryPreferenceStore>();
        for (const auto& [key, value] : storedInts) preferences->SetInt(key, value);
        EngineServices services;
        services.contentDirectory = content;
        services.dataDirectory = content;
        services.preferences = std::move(preferences);
        DesktopDeviceInfo::Options device;
        device.manualClockStartMillis = 0;
        device.openUrls = false;
        services.device = std::make_unique<DesktopDeviceInfo>(device);
        services.seed = seed;
        engine_ = std::make_unique<Engine>(std::move(services));
        SetUpTestEngine(*engine_);
        RegisterAudioTypes(engine_->registry());
        auto now = [this] { return engine_->clock().unscaledTime(); };
        auto audio = std::make_unique<RecordingAudioDevice>(now);
        auto haptics = std::make_unique<RecordingHapticsDevice>(now);
        audio_ = audio.get();
        haptics_ = haptics.get();
        engine_->Provide<AudioDevice>(std::move(audio));
        engine_->Provide<HapticsDevice>(std::move(haptics));
    }

    Engine& engine() { return *engine_; }
    RecordingAudioDevice& audio() { return *audio_; }
    RecordingHapticsDevice& haptics() { return *haptics_; }
    PreferenceStore& preferences() { return engine_->preferences(); }

    // Loads "Main1"; its sound manager initializes at its creation.
    AudioManager& LoadMain1() {
        engine_->LoadScene("Main1");
        AudioManager* manager = engine_->FindObjectOfType<AudioManager>();
        TENDRELL_ASSERT(manager && AudioManager::Instance() == manager, "Main1 has no bound AudioManager");
        return *manager;
    }

private:
    std::unique_ptr<Engine> engine_;
    RecordingAudioDevice* audio_ = nullptr;
    RecordingHapticsDevice* haptics_ = nullptr;
};

}  // namespace audiotest

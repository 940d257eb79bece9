#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "game/GameApp.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/engine/Log.h"

// What every fuzz target shares: a quiet log, the game's assets, and the
// engine of the content check (every component type, no scene loaded).
namespace fuzz {

inline std::string Text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Log lines are the expected answer to bad input; printing them would drown
// the fuzzer's own output.
inline void QuietLog() {
    Log::SetSink([](LogLevel, std::string_view) {});
}

inline std::filesystem::path Assets() {
    const char* assets = std::getenv("TENDRELL_ASSETS");
    return assets && *assets ? assets : TENDRELL_SOURCE_ASSETS;
}

// A scratch folder for targets that read files; in memory where possible.
inline std::filesystem::path ScratchFolder(const std::string& name) {
    std::error_code ignored;
    std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored) ? "/dev/shm"
                                                                                    : std::filesystem::temp_directory_path();
    std::filesystem::path folder = base / ("tendrell-fuzz-" + name + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

inline GameApp& ContentApp() {
    static GameApp* app = [] {
        QuietLog();
        LaunchOptions options;
        options.headless = true;
        options.contentDirectory = Assets();
        options.dataDirectory = ScratchFolder("data");
        static DesktopBackends backends;
        auto* created = new GameApp(options, backends);  // lives for the whole run
        created->OpenContentOnly();
        return created;
    }();
    return *app;
}

}  // namespace fuzz

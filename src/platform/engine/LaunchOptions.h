#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The command line of the game.
struct LaunchOptions {
    bool headless = false;
    bool render = false;         // draw offscreen in headless runs
    bool checkContent = false;   // --check-content: report content errors and exit
    bool showHelp = false;
    bool traceStartup = false;   // --trace-startup: print each start-up phase's time
    std::filesystem::path dataDirectory;
    std::filesystem::path contentDirectory;
    std::optional<std::string> language;
    double framesPerSecond = 60.0;
    std::uint32_t seed = 1;
    std::optional<std::filesystem::path> logFile;
    std::optional<std::string> script;  // a file, or "-" for standard input
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> remoteConfig;
    std::optional<std::string> timeUrl;        // --time-url: the time host instead of the authored one
    std::optional<std::string> geoUrl;         // --geo-url: the geolocation endpoint instead of the authored one
    std::optional<std::int64_t> clockStart;    // --clock: headless device time at the start (Unix ms)
    bool listReminders = false;                // --reminders: list the pending reminders and exit
    bool resetAdvertisingId = false;           // --reset-advertising-id

    // Parses argv; on an error returns nothing and sets error.
    static std::optional<LaunchOptions> Parse(const std::vector<std::string>& arguments, std::string& error);
    static std::filesystem::path DefaultDataDirectory();
    static std::filesystem::path DefaultContentDirectory(const std::filesystem::path& executable);
    static const char* Usage();
    // "2026-01-01T09:30" or "2026-01-01T09:30:15" as Unix ms (UTC); none when malformed.
    static std::optional<std::int64_t> ParseClock(const std::string& text);
};

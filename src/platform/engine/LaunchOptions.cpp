/*
 * Turns the command line into a LaunchOptions value. Parse first fills in default folders from the
 * environment and the executable's path, then walks the arguments once, so an option overwrites
 * its default and a repeated option keeps its last value. Numeric options and the clock go through
 * checking helpers before Parse hands anything back. The first bad argument ends parsing with a
 * message in error and no result. Whether options make sense together is not checked here.
 */
#include "platform/engine/LaunchOptions.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/HttpDate.h"

namespace {
// The error text in ReadFramesPerSecond spells this limit out as 1000, so change both together.
constexpr double kMaxFramesPerSecond = 1000;

// strtod stops at the first character it cannot use, so reaching the terminator means the whole
// text was a number: "60" passes, "60fps" stops at the f. Empty text needs its own test because
// end points at a terminator there too. The finite test refuses "inf", "nan" and overflow such as
// "1e999". out is written even when the result is false.
bool IsNumber(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && *end == '\0' && std::isfinite(out);
}

// A frame step too small or too large makes a script hang or skip its waits.
bool ReadFramesPerSecond(const std::string& text, double& out, std::string& error) {
    if (IsNumber(text, out) && out >= 1 && out <= kMaxFramesPerSecond) return true;
    error = "--fps: \"" + text + "\" is not a frame rate from 1 to 1000";
    return false;
}

// The caller must set errno to 0 first: strtoull sets it on overflow but does not clear it on
// success. out is left alone on failure.
bool ReadSeed(const std::string& text, std::uint32_t& out, std::string& error) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    // strtoull accepts a minus sign and wraps the value, hence the test of the first character.
    // "4294967296" fits the wide type without a range error, so only the UINT32_MAX comparison
    // refuses it.
    if (!text.empty() && text[0] != '-' && *end == '\0' && errno != ERANGE && value <= UINT32_MAX) {
        out = static_cast<std::uint32_t>(value);
        return true;
    }
    error = "--seed: \"" + text + "\" is not a whole number from 0 to 4294967295";
    return false;
}
}  // namespace

// The list is kept by hand, so an option added to Parse needs its own line here.
const char* LaunchOptions::Usage() {
    return "usage: tendrell [options]\n"
           "  --headless            run without a window (scripts, tests)\n"
           "  --render              with --headless: draw every frame offscreen\n"
           "  --script FILE         run a headless script (- for standard input)\n"
           "  --screenshot FILE     write the last frame as PNG when the script ends\n"
           "  --data-dir DIR        where saves and logs live (default $XDG_DATA_HOME/tendrell)\n"
           "  --content DIR         the assets folder to play\n"
           "  --lang TAG            device language, e.g. en, ko, zh-Hant, pt-BR\n"
           "  --fps N               frame step of headless runs (default 60)\n"
           "  --seed N              seed of the game's random numbers\n"
           "  --log FILE            also write every log line to FILE\n"
           "  --remote-config SRC   A/B values from an http(s) URL or a JSON file\n"
           "  --content-host URL    fetch content bundles from URL (https, http or file)\n"
           "  --check-content       report content errors and exit (1 when there are any)\n"
           "  --trace-startup       print the time of each start-up phase to standard error\n"
           "  --simulate N          play N whole games of the story on its rules and report the balance\n"
           "  --strategy NAME       with --simulate: random, cautious, greedy, worst or mixed (default)\n"
           "  --video-chance P      with --simulate: chance (0 to 1) that a player watches a video (0.5)\n"
           "  --json FILE           with --simulate: also write the report as JSON\n"
           "  --story-map FILE      write the whole story as one HTML page (texts in --lang)\n"
           "  --time-url URL        the time host to read the network time from\n"
           "  --geo-url URL         the geolocation endpoint (its /json/ path is asked)\n"
           "  --clock TIME          headless: the device clock starts at TIME, e.g. 2026-01-01T09:30\n"
           "  --reminders           list the reminders that are pending and exit\n"
           "  --reset-advertising-id  replace the advertising identifier with a new random one and exit\n";
}

std::optional<std::int64_t> LaunchOptions::ParseClock(const std::string& text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // The final %c catches trailing text after the seconds: it raises the count to 7, which
    // matches neither form.
    int fields = std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%c", &year, &month, &day, &hour, &minute, &second, &tail);
    // The length forces zero-padded fields. "2026-01-01T09:30" gives 5 fields in 16 characters,
    // while "2026-1-1T09:30" also gives 5 fields but has only 14 and is refused.
    bool shortForm = fields == 5 && text.size() == 16;
    bool longForm = fields == 6 && text.size() == 19;
    if ((!shortForm && !longForm) || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 ||
        second > 59 || year < 1970)
        return std::nullopt;
    std::int64_t days = HttpDate::DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    // Days become hours, minutes, then milliseconds, in 64 bits because days is 64-bit. For
    // 1970-01-02T09:30, one day gives 33 hours, 2010 minutes and 120600000 ms.
    return ((days * 24 + hour) * 60 + minute) * 60000 + std::int64_t{second} * 1000;
}

std::filesystem::path LaunchOptions::DefaultDataDirectory() {
    // A variable that is set but empty counts as unset, here and for HOME. With neither, the
    // folder is relative to the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "tendrell";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home && *home ? home : ".") / ".local" / "share" / "tendrell";
}

// TENDRELL_ASSETS wins without a check that the folder exists. Next comes an assets folder beside
// the executable, and last the path fixed at build time.
std::filesystem::path LaunchOptions::DefaultContentDirectory(const std::filesystem::path& executable) {
    if (const char* assets = std::getenv("TENDRELL_ASSETS"); assets && *assets) return assets;
    std::error_code ignored;
    std::filesystem::path beside = executable.parent_path() / "assets";
    // The error_code overload returns false instead of throwing when the folder cannot be queried,
    // so the search falls through.
    if (std::filesystem::is_directory(beside, ignored)) return beside;
    return TENDRELL_SOURCE_ASSETS;
}

std::optional<LaunchOptions> LaunchOptions::Parse(const std::vector<std::string>& arguments, std::string& error) {
    LaunchOptions options;
    // Defaults go in before the loop, so --data-dir and --content simply replace them.
    options.dataDirectory = DefaultDataDirectory();
    options.contentDirectory = DefaultContentDirectory(arguments.empty() ? "" : arguments[0]);
    // The build puts the bundles and their digests beside the executable.
    std::error_code ignored;
    // A relative start such as "./tendrell" is made absolute, so the two paths below do not depend
    // on later changes of the working directory.
    std::filesystem::path beside =
        arguments.empty() ? std::filesystem::path() : std::filesystem::absolute(arguments[0], ignored).parent_path();
    options.contentHostFolder = beside / "content-host";
    options.bundleDigests = beside / "bundles.json";
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string& option = arguments[i];
        // Takes the next argument and moves i past it, so the loop does not read it again as an
        // option. The argument is taken as it stands: "--log --headless" logs to a file named
        // "--headless". When none is left it sets error itself, so callers just return.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= arguments.size()) {
                error = option + " needs a value";
                return std::nullopt;
            }
            return arguments[++i];
        };
        double number = 0;
        // Flags only set a bool and parsing goes on, so a bad argument after --help still ends in
        // an error.
        if (option == "--headless") options.headless = true;
        else if (option == "--render") options.render = true;
        else if (option == "--check-content") options.checkContent = true;
        else if (option == "--trace-startup") options.traceStartup = true;
        else if (option == "--help" || option == "-h") options.showHelp = true;
        else if (option == "--script") { auto v = value(); if (!v) return std::nullopt; options.script = *v; }
        else if (option == "--screenshot") { auto v = value(); if (!v) return std::nullopt; options.screenshot = *v; }
        else if (option == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            // An empty folder would put the saves in the working directory.
            if (v->empty()) return (error = "--data-dir needs a folder", std::nullopt);
            options.dataDirectory = *v;
        }
        else if (option == "--content") { auto v = value(); if (!v) return std::nullopt; options.contentDirectory = *v; }
        else if (option == "--lang") { auto v = value(); if (!v) return std::nullopt; options.language = *v; }
        else if (option == "--log") { auto v = value(); if (!v) return std::nullopt; options.logFile = *v; }
        else if (option == "--remote-config") { auto v = value(); if (!v) return std::nullopt; options.remoteConfig = *v; }
        else if (option == "--strategy") { auto v = value(); if (!v) return std::nullopt; options.strategy = *v; }
        else if (option == "--json") { auto v = value(); if (!v) return std::nullopt; options.jsonReport = *v; }
        else if (option == "--story-map") { auto v = value(); if (!v) return std::nullopt; options.storyMap = *v; }
        else if (option == "--simulate") {
            auto v = value();
            if (!v) return std::nullopt;
            // IsNumber also takes forms such as "1e3", which counts as 1000. The floor test
            // refuses 2.5, and the upper limit keeps the cast below within int.
            if (!IsNumber(*v, number) || number < 1 || number > 100000000 || number != std::floor(number)) {
                error = "--simulate: \"" + *v + "\" is not a number of games from 1 to 100000000";
                return std::nullopt;
            }
            options.simulateGames = static_cast<int>(number);
        } else if (option == "--video-chance") {
            auto v = value();
            if (!v) return std::nullopt;
            if (!IsNumber(*v, number) || !(number >= 0 && number <= 1)) {
                error = "--video-chance: \"" + *v + "\" is not a chance from 0 to 1";
                return std::nullopt;
            }
            options.videoChance = number;
        } else if (option == "--time-url") { auto v = value(); if (!v) return std::nullopt; options.timeUrl = *v; }
        else if (option == "--geo-url") { auto v = value(); if (!v) return std::nullopt; options.geoUrl = *v; }
        else if (option == "--reminders") options.listReminders = true;
        else if (option == "--reset-advertising-id") options.resetAdvertisingId = true;
        else if (option == "--clock") {
            auto v = value();
            if (!v) return std::nullopt;
            options.clockStart = ParseClock(*v);
            if (!options.clockStart) return (error = "--clock: \"" + *v + "\" is not YYYY-MM-DDTHH:MM[:SS]", std::nullopt);
        }
        else if (option == "--content-host") { auto v = value(); if (!v) return std::nullopt; options.contentHost = *v; }
        else if (option == "--fps") {
            auto v = value();
            // The || stops at a missing value, so the "needs a value" message is not replaced by
            // the one about the range.
            if (!v || !ReadFramesPerSecond(*v, options.framesPerSecond, error)) return std::nullopt;
        } else if (option == "--seed") {
            auto v = value();
            // ReadSeed tests errno for ERANGE, and a value left by an earlier call would make it
            // refuse a good seed.
            errno = 0;
            if (!v || !ReadSeed(*v, options.seed, error)) return std::nullopt;
        } else {
            // Bare words end up here too, since no positional arguments are accepted.
            error = "unknown option " + option;
            return std::nullopt;
        }
    }
    return options;
}

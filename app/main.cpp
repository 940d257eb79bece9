/*
 * Turns the command line into one kind of run and hands its result back as the exit code. The
 * modes are tried in a fixed order: help, the two that work from the data directory without a
 * GameApp, the content and balance tools, and last the game, windowed or headless. Both forms of
 * the game start a GameApp, feed its ScriptRunner and shut the app down after the run. In a
 * window, WindowScript deals the lines out over the frames instead of running them in one go. Exit
 * code 2 marks bad arguments, an unreadable script or no display.
 */
#include <filesystem>
#include <fstream>
#include <iostream>

#include <memory>
#include <sstream>

#include "game/GameApp.h"
#include "platform/engine/Engine.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/desktop/AdvertisingId.h"
#include "platform/desktop/DesktopBackends.h"
#include "platform/desktop/DesktopNotificationCenter.h"
#include "platform/desktop/SdlWindowBackend.h"
#include "platform/desktop/WindowedRun.h"

namespace {
// A folder opens as a stream that reads nothing; say so instead of running an empty script.
bool OpenScript(const std::string& path, std::ifstream& script) {
    // The error_code overload returns false for a path that is missing or cannot be examined
    // instead of throwing, so such a path goes on to open() and gets the second message.
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) {
        std::cerr << "the script " << path << " is a folder\n";
        return false;
    }
    script.open(path);
    if (!script) std::cerr << "cannot read the script " << path << "\n";
    return static_cast<bool>(script);
}

int RunHeadless(GameApp& app) {
    ScriptRunner& runner = app.CreateScriptRunner(std::cout);
    if (!app.options().script) {
        std::cerr << "--headless needs --script FILE (or - for standard input)\n";
        return 2;
    }
    // The dash must be the whole argument, so a file of that name is still reachable as "./-".
    if (*app.options().script == "-") return runner.Run(std::cin);
    std::ifstream script;
    if (!OpenScript(*app.options().script, script)) return 2;
    return runner.Run(script);
}

// A script beside the window runs one line per frame; "wait N" lets N real
// seconds of play pass first. A tap that cannot land yet (its panel is still
// sliding in) is tried again on the next frames for a second, as a player
// waits for the button.
class WindowScript {
public:
    WindowScript(ScriptRunner& runner, Engine& engine, std::unique_ptr<std::istream> lines)
        : runner_(runner), engine_(engine), lines_(std::move(lines)) {
        runner_.SetSettlesMotion(false);
    }

    bool failed() const { return failed_; }

    void RunNextLine() {
        // A null stream means no script, a finished one or a failed one. Waits run on unscaled
        // time: "wait 2" read at 10.0 stores 12.0, and calls before that return here without
        // reading.
        if (!lines_ || engine_.clock().unscaledTime() < waitUntil_) return;
        if (!retrying_.empty()) return RetryTap();
        std::string line;
        const ScriptRunner::LineRead read = ScriptRunner::ReadLine(*lines_, line);
        if (read == ScriptRunner::LineRead::End) {
            lines_.reset();
            return;
        }
        ++lineNumber_;
        if (read == ScriptRunner::LineRead::TooLong) return Fail("the line is too long");
        std::istringstream words(line);
        std::string verb;
        double seconds = 0;
        // A "wait" whose number is missing, negative or above the limit is not taken here; it
        // falls through to RunLine like any other line.
        if (words >> verb && verb == "wait" && words >> seconds && seconds >= 0 &&
            seconds <= ScriptRunner::kMaxWaitSeconds) {
            waitUntil_ = engine_.clock().unscaledTime() + seconds;
            return;
        }
        std::string error;
        if (runner_.RunLine(line, error)) return;
        if (verb == "tap") {
            retrying_ = line;
            retryUntil_ = engine_.clock().unscaledTime() + kTapPatienceSeconds;
            return;
        }
        Fail(error);
    }

private:
    static constexpr double kTapPatienceSeconds = 1.0;

    void RetryTap() {
        std::string error;
        if (runner_.RunLine(retrying_, error)) {
            retrying_.clear();
            return;
        }
        // The deadline is checked after the attempt, so even a long frame leaves the tap one last
        // try. A tap that first fails at 5.0 may be tried at 6.02, and only then does the script
        // fail, with that attempt's error.
        if (engine_.clock().unscaledTime() >= retryUntil_) Fail(error);
    }
    // Dropping the stream makes later RunNextLine calls return at once, so one error at most is
    // printed. The line number is still that of a retried tap, because no line is read while it
    // waits.
    void Fail(const std::string& error) {
        std::cerr << "script line " << lineNumber_ << ": " << error << "\n";
        failed_ = true;
        lines_.reset();
        retrying_.clear();
    }

    ScriptRunner& runner_;
    Engine& engine_;
    std::unique_ptr<std::istream> lines_;
    std::string retrying_;  // a tap waiting for its button
    double retryUntil_ = 0;
    double waitUntil_ = 0;
    int lineNumber_ = 0;
    bool failed_ = false;
};

// `tendrell --reminders`: what the last run scheduled and no launch has cancelled yet.
int ListReminders(const LaunchOptions& options) {
    auto pending = DesktopNotificationCenter::ReadRecord(options.dataDirectory / DesktopNotificationCenter::kFileName);
    if (pending.empty()) std::cout << "no reminders are pending\n";
    for (const auto& reminder : pending) std::cout << reminder.fireTime << "  " << reminder.title << " - " << reminder.text << "\n";
    return 0;
}

int ResetAdvertisingId(const LaunchOptions& options) {
    std::error_code error;
    std::filesystem::create_directories(options.dataDirectory, error);
    std::cout << "new advertising identifier: " << AdvertisingId::Reset(options.dataDirectory) << "\n";
    return 0;
}

int RunWindow(const LaunchOptions& options) {
    std::string why;
    if (!SdlWindowBackend::DisplayAvailable(why)) {
        std::cerr << "no display (" << why << "): run with --headless --script FILE\n";
        return 2;
    }
    // Locals are destroyed in reverse order, so the backends outlive the app that is built on
    // them.
    DesktopBackends backends;
    GameApp app(options, backends);
    if (!app.Start()) return 1;
    ScriptRunner& runner = app.CreateScriptRunner(std::cout);
    std::unique_ptr<std::istream> lines;
    if (options.script) {
        auto file = std::make_unique<std::ifstream>();
        if (!OpenScript(*options.script, *file)) return 2;
        lines = std::move(file);
    }
    WindowScript script(runner, app.engine(), std::move(lines));
    int status = RunWindowed(app.engine(), [&script] { script.RunNextLine(); });
    app.Shutdown();
    // A nonzero status from the window wins; a failed script turns only an otherwise good run into
    // 1.
    return status != 0 ? status : script.failed() ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv) {
    std::string error;
    auto options = LaunchOptions::Parse(std::vector<std::string>(argv, argv + argc), error);
    if (!options) {
        std::cerr << error << "\n" << LaunchOptions::Usage();
        return 2;
    }
    if (options->showHelp) {
        std::cout << LaunchOptions::Usage();
        return 0;
    }
    if (options->listReminders) return ListReminders(*options);
    if (options->resetAdvertisingId) return ResetAdvertisingId(*options);
    DesktopBackends backends;
    if (options->checkContent) {
        GameApp app(*options, backends);
        return app.CheckContent();
    }
    if (options->simulateGames || options->storyMap) {
        GameApp app(*options, backends);
        return app.RunBalanceTool();
    }
    if (!options->headless) return RunWindow(*options);
    GameApp app(*options, backends);
    if (!app.Start()) return 1;
    int status = RunHeadless(app);
    app.Shutdown();
    return status;
}

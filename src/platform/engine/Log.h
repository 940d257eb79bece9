#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class LogLevel { Info, Warning, Error };

// The one log of the game. Every line goes through the sink, which tests and
// the --log option replace; the default sink writes to standard error.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // Returns the previous sink so a caller can chain or restore it.
    static Sink SetSink(Sink sink);
    static void ResetSink();
    static void DefaultSink(LogLevel level, std::string_view text);
};

// Asserts a programmer error with a message; active in every build.
#define TENDRELL_ASSERT(condition, message)                                          \
    do {                                                                             \
        if (!(condition)) ::AssertFailed(#condition, message, __FILE__, __LINE__);   \
    } while (false)

[[noreturn]] void AssertFailed(const char* condition, std::string_view message, const char* file, int line);

/*
 * Passes each log line to one replaceable sink shared by the whole process, and handles failed
 * assertions.
 */
#include "platform/engine/Log.h"

#include <cstdio>
#include <cstdlib>

namespace {
// Built on first use, so logging also works from static initialisers that run before main.
Log::Sink& CurrentSink() {
    static Log::Sink sink = &Log::DefaultSink;
    return sink;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    auto& sink = CurrentSink();
    // An empty sink drops the line.
    if (sink) sink(level, text);
}

Log::Sink Log::SetSink(Sink sink) {
    Sink previous = std::move(CurrentSink());
    CurrentSink() = std::move(sink);
    return previous;
}

void Log::ResetSink() { CurrentSink() = &Log::DefaultSink; }

void Log::DefaultSink(LogLevel level, std::string_view text) {
    const char* prefix = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
    // A string_view need not end in a terminator, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

// Bypasses the sink, so the message appears even when the sink was replaced.
void AssertFailed(const char* condition, std::string_view message, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: assertion failed: %s: %.*s\n", file, line, condition,
                 static_cast<int>(message.size()), message.data());
    std::abort();
}

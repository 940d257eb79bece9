/*
 * Swaps the log sink for one that stores lines in memory and answers questions about them by level
 * and text. Nested captures must end in reverse order, because each puts back the sink it found.
 */
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Log.h"

// Records every log line while alive, then gives the previous sink back.
class LogCapture {
public:
    LogCapture()
        : previous_(Log::SetSink([this](LogLevel level, std::string_view text) {
              lines_.emplace_back(level, std::string(text));
          })) {}
    ~LogCapture() { Log::SetSink(std::move(previous_)); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Matches a substring; an empty part counts each line of that level.
    int Count(LogLevel level, std::string_view part) const {
        int count = 0;
        for (const auto& [lineLevel, text] : lines_)
            count += lineLevel == level && text.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    bool Has(LogLevel level, std::string_view part) const { return Count(level, part) > 0; }
    int Warnings() const {
        int count = 0;
        for (const auto& line : lines_) count += line.first == LogLevel::Warning ? 1 : 0;
        return count;
    }
    bool Empty() const { return lines_.empty(); }
    void Clear() { lines_.clear(); }
    std::string All() const {
        std::string all;
        for (const auto& line : lines_) all += line.second + "\n";
        return all;
    }

private:
    // Declared before previous_, whose initializer installs the sink: lines_ must exist by the
    // time a line can arrive.
    std::vector<std::pair<LogLevel, std::string>> lines_;
    Log::Sink previous_;
};

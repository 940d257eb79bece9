#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// A record file of the desktop services: one JSON object a line. Lines of any
// other shape (another program's, a line torn by a kill) are passed over when
// read; anything but a regular file at the path is neither read nor written,
// so a FIFO or a device there cannot block or flood the game. The first
// failure to write is logged once.
class JsonLinesFile {
public:
    // Past this much a read stops: the records that matter come first.
    static constexpr std::size_t kMaxReadBytes = 1u << 20;

    // what names the file in the log line ("analytics", "attribution").
    JsonLinesFile(std::filesystem::path path, std::string what);

    void Append(const nlohmann::ordered_json& record) { Write(record, std::ios::app); }
    // The file's records give way to this one.
    void Replace(const nlohmann::ordered_json& record) { Write(record, std::ios::trunc); }
    std::vector<nlohmann::json> Records() const;

    const std::filesystem::path& path() const { return path_; }

private:
    void Write(const nlohmann::ordered_json& record, std::ios::openmode mode);

    std::filesystem::path path_;
    std::string what_;
    bool writeFailureLogged_ = false;
};

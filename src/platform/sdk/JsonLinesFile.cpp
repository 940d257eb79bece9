#include "platform/sdk/JsonLinesFile.h"

#include <fstream>
#include <sstream>

#include "platform/engine/BoundedFile.h"
#include "platform/engine/Log.h"

JsonLinesFile::JsonLinesFile(std::filesystem::path path, std::string what)
    : path_(std::move(path)), what_(std::move(what)) {}

std::vector<nlohmann::json> JsonLinesFile::Records() const {
    std::vector<nlohmann::json> records;
    BoundedFile::Read file = BoundedFile::ReadAtMost(path_, kMaxReadBytes);
    if (!file.ok) {
        if (std::filesystem::exists(path_)) Log::Error("Cannot read the " + what_ + " file " + path_.string() + ": " + file.error);
        return records;
    }
    // The last line of a cut-off read is a part of one.
    if (file.truncated) file.text.resize(file.text.rfind('\n') == std::string::npos ? 0 : file.text.rfind('\n'));
    std::istringstream lines(file.text);
    for (std::string text; std::getline(lines, text);) {
        nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
        if (record.is_object()) records.push_back(std::move(record));
    }
    return records;
}

namespace {
// A line torn by a kill would swallow the start of the next record.
bool EndsInsideALine(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return false;
    in.seekg(-1, std::ios::end);
    return in.get() != '\n';
}
}  // namespace

void JsonLinesFile::Write(const nlohmann::ordered_json& record, std::ios::openmode mode) {
    if (BoundedFile::MayWrite(path_)) {
        const bool torn = mode == std::ios::app && EndsInsideALine(path_);
        std::ofstream out(path_, std::ios::out | mode);
        if (torn) out << '\n';
        out << record.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
        // Flushed here, so a full disk shows now and not unnoticed at close.
        if (out.flush()) return;
    }
    if (!writeFailureLogged_) Log::Error("Cannot write the " + what_ + " file " + path_.string());
    writeFailureLogged_ = true;
}

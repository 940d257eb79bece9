/*
 * Keeps a random identifier in a one-line file under the data directory. Get returns the stored
 * line if it is well formed; otherwise it makes a new identifier and stores it, as Reset does
 * unconditionally. Both write through Store, which returns the identifier even when writing fails,
 * so callers get a usable value but the next Get may produce a different one.
 */
#include "platform/desktop/AdvertisingId.h"

#include <cstdint>
#include <fstream>
#include <random>

#include "platform/engine/BoundedFile.h"
#include "platform/engine/Log.h"

namespace {
std::string Store(const std::filesystem::path& dataDirectory, const std::string& identifier) {
    const std::filesystem::path file = dataDirectory / AdvertisingId::kFileName;
    if (!BoundedFile::MayWrite(file)) {
        Log::Error("Cannot store the advertising identifier in " + file.string() + ": not a regular file");
        return identifier;
    }
    std::ofstream out(file, std::ios::trunc);
    out << identifier << '\n';
    if (!out.flush()) Log::Error("Cannot store the advertising identifier in " + dataDirectory.string());
    return identifier;
}
}  // namespace

std::string AdvertisingId::NewIdentifier() {
    std::random_device entropy;
    std::uint8_t bytes[16];
    for (auto& byte : bytes) byte = static_cast<std::uint8_t>(entropy() & 0xff);
    // The mask keeps the low four bits and the OR sets the high ones: 0xff becomes 0x4f, so the
    // third group starts with '4'.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // variant
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < 16; ++i) {
        // Dashes before bytes 4, 6, 8 and 10 land at characters 8, 13, 18 and 23, the positions
        // IsWellFormed expects.
        if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0f];
    }
    return text;
}

bool AdvertisingId::IsWellFormed(const std::string& identifier) {
    if (identifier.size() != 36) return false;
    for (std::size_t i = 0; i < identifier.size(); ++i) {
        char c = identifier[i];
        bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? c != '-' : !((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

std::string AdvertisingId::Get(const std::filesystem::path& dataDirectory) {
    // One line is all it holds; a FIFO or a device there is not read.
    const BoundedFile::Read read = BoundedFile::ReadAtMost(dataDirectory / kFileName, 64);
    // Without a newline, find gives npos and substr keeps the whole text.
    const std::string identifier = read.text.substr(0, read.text.find('\n'));
    if (read.ok && IsWellFormed(identifier)) return identifier;
    return Store(dataDirectory, NewIdentifier());
}

std::string AdvertisingId::Reset(const std::filesystem::path& dataDirectory) {
    return Store(dataDirectory, NewIdentifier());
}

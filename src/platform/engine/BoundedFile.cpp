/*
 * Looks at what kind of file stands at a path before opening it, then reads a limited number of
 * bytes. Symbolic links are followed.
 */
#include "platform/engine/BoundedFile.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

BoundedFile::Read BoundedFile::ReadAtMost(const fs::path& path, std::size_t maxBytes) {
    Read result;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (!fs::exists(status)) return (result.error = "there is no such file", result);
    if (!fs::is_regular_file(status)) return (result.error = "not a regular file", result);
    std::ifstream file(path, std::ios::binary);
    if (!file) return (result.error = "the file cannot be read", result);
    // One byte more than allowed tells a file of exactly maxBytes from a longer one.
    result.text.resize(maxBytes + 1);
    // A short read is normal here, so gcount decides. With maxBytes 10 the buffer holds 11: a file
    // of 10 bytes gives 10 and is whole, one of 12 gives 11 and is cut back to 10.
    file.read(result.text.data(), static_cast<std::streamsize>(result.text.size()));
    result.text.resize(static_cast<std::size_t>(file.gcount()));
    result.truncated = result.text.size() > maxBytes;
    if (result.truncated) result.text.resize(maxBytes);
    result.ok = true;
    return result;
}

bool BoundedFile::MayWrite(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !fs::exists(status) || fs::is_regular_file(status);
}

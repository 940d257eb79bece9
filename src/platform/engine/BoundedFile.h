#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// Files that come from outside the game (a data folder a player can change, a
// source named on the command line) are read only when they are regular files,
// and only so far: a FIFO would block the main thread, a device or a folder
// would never end.
class BoundedFile {
public:
    struct Read {
        bool ok = false;         // a regular file that could be opened
        std::string text;        // at most maxBytes of it
        bool truncated = false;  // the file holds more than maxBytes
        std::string error;       // why it was not read, when !ok
    };

    static Read ReadAtMost(const std::filesystem::path& path, std::size_t maxBytes);
    // True when nothing or a regular file stands at path, so opening it to
    // write can neither block nor write into a device.
    static bool MayWrite(const std::filesystem::path& path);
};

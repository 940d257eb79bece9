#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Runs a desktop program with its arguments passed one by one (never through
// a shell, so no text can become a command) and waits for it.
class ChildProcess {
public:
    // The exit status; -1 when the program could not start or did not exit normally.
    static int Run(const std::vector<std::string>& arguments);
    // The program's full path from PATH, or nothing.
    static std::optional<std::filesystem::path> Find(const std::string& program);
};

#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Runs a desktop program with its arguments passed one by one (never through
// a shell, so no text can become a command).
class ChildProcess {
public:
    // Waits for the program: its exit status; -1 when it could not start or did not exit normally.
    static int Run(const std::vector<std::string>& arguments);
    // Starts the program without waiting for it (a browser or mail app may stay
    // open for long); it is reaped when it ends. Its process id, or -1.
    static int Start(const std::vector<std::string>& arguments);
    // The program's full path from PATH, or nothing.
    static std::optional<std::filesystem::path> Find(const std::string& program);
};

/*
 * Starts programs with posix_spawnp and collects their exit status. Run and Start share Spawn and
 * differ in who waits: Run blocks the caller, while Start hands the wait to a detached thread.
 * Find searches PATH without starting anything.
 */
#include "platform/desktop/ChildProcess.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <thread>

extern char** environ;

namespace {
pid_t Spawn(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return -1;
    std::vector<char*> argv;
    // The pointers borrow from arguments, which outlives the spawn call; the cast merely suits the
    // char* signature.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    return child;
}

int Wait(pid_t child) {
    int status = 0;
    // A signal can interrupt waitpid before the child ends, so EINTR means wait again.
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
}  // namespace

int ChildProcess::Run(const std::vector<std::string>& arguments) {
    pid_t child = Spawn(arguments);
    return child < 0 ? -1 : Wait(child);
}

int ChildProcess::Start(const std::vector<std::string>& arguments) {
    pid_t child = Spawn(arguments);
    // Without a wait the ended program would stay behind as a zombie until the game quits.
    if (child > 0) std::thread([child] { Wait(child); }).detach();
    return child;
}

std::optional<std::filesystem::path> ChildProcess::Find(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream folders(path ? path : "/usr/bin:/bin");
    for (std::string folder; std::getline(folders, folder, ':');) {
        // An empty part of PATH conventionally means the current directory; here it is skipped.
        if (folder.empty()) continue;
        std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return std::nullopt;
}

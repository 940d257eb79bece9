#include "platform/engine/StartupTrace.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {
double BootClock() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// The process's start in seconds after boot (the 22nd field of its stat),
// or a negative number when it cannot be read.
double ProcessStart() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The command name, in brackets, may hold spaces: count fields after it.
    std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1.0;
    std::istringstream fields(stat.substr(close + 2));
    std::string field;
    for (int index = 3; index <= 22 && fields >> field; ++index)
        if (index == 22) return std::strtod(field.c_str(), nullptr) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return -1.0;
}
}  // namespace

StartupTrace::StartupTrace(std::ostream& out) : out_(out) {}

double StartupTrace::ProcessAge() {
    double start = ProcessStart();
    return start < 0.0 ? 0.0 : BootClock() - start;
}

void StartupTrace::Mark(const std::string& phase) {
    double now = ProcessAge();
    char line[160];
    std::snprintf(line, sizeof line, "startup %8.1f ms  (+%7.1f)  %s\n", now * 1000.0, (now - last_) * 1000.0,
                  phase.c_str());
    out_ << line << std::flush;
    last_ = now;
}

#pragma once

#include <ostream>
#include <string>

// --trace-startup: one line per phase of start-up as it ends, with the time
// since the process was started (so loading the program and its libraries
// count too) and the phase's own length, in milliseconds.
class StartupTrace {
public:
    explicit StartupTrace(std::ostream& out);
    void Mark(const std::string& phase);
    // Seconds since this process was started by the system.
    static double ProcessAge();

private:
    std::ostream& out_;
    double last_ = 0.0;
};

// The shell tools timed on the whole-run database, each a process of its own from start to
// end with its output to /dev/null, with its peak resident memory (the kernel's high-water mark).
#pragma once

#include <string>
#include <vector>

namespace vc::bench {

struct ToolTimes {
    double ms = 0;      // start to end
    double peakMb = 0;  // peak resident memory
    int exitCode = -1;  // 128 + signal when killed
};

// Runs argv[0] with its arguments, waiting for it to end. Throws std::runtime_error when it
// cannot be started.
ToolTimes timeTool(const std::vector<std::string>& argv);

}  // namespace vc::bench

// The program driver: start-up, the warning screen, the settings, then the fixed sequence
// of phases. It never returns: every way out ends the program.
#pragma once

#include <string>
#include <vector>

#include "platform/Console.h"
#include "platform/FileSystem.h"

namespace vc {

struct RunState;

// The last screen of a run that a file failure ended: what failed, on which file and why,
// broken to fit the screen, and where the database stands.
std::vector<std::string> failureLines(const std::string& report);

[[noreturn]] void runProgram(Console& console, FileSystem& fs, const std::string& commandLine);

// Alt-F5 in a list screen, which asks its owner: the pending changes are dropped, the
// database is left untouched and the program ends with exit 0.
[[noreturn]] void abandonRun(RunState& state);

}  // namespace vc

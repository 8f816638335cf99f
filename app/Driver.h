// The program driver: start-up, the warning screen, the settings, then the fixed sequence
// of phases. It never returns: every way out ends the program.
#pragma once

#include <string>

#include "platform/Console.h"
#include "platform/FileSystem.h"

namespace vc {

[[noreturn]] void runProgram(Console& console, FileSystem& fs, const std::string& commandLine);

}  // namespace vc

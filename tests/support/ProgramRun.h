// Runs the whole program in-process on a VirtualConsole with a key script, and reports how
// it ended.
#pragma once

#include <string>

#include "platform/FileSystem.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {

struct ProgramResult {
    int exitCode = -1;
    std::string message;     // the ProgramEnd message, if any
    std::string closingLine; // the ProgramEnd line for the normal screen, if any
    std::string fileError;   // the FileError text when a file error ended the run
    bool scriptRanDry = false;
};

ProgramResult runProgramInProcess(VirtualConsole& console, FileSystem& fs, const std::string& commandLine);

}  // namespace vc::test

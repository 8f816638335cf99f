// The one way the program ends: endProgram throws a ProgramEnd that main() (or a test)
// catches, so that every open file is closed and the terminal restored on the way out.
#pragma once

#include <string>

namespace vc {

struct ProgramEnd {
    int exitCode = 0;
    std::string message;  // printed on stderr after the terminal is restored, when not empty
    std::string closingLine;  // printed on the normal screen under the last screen, when not empty
};

[[noreturn]] inline void endProgram(int exitCode = 0, std::string message = {}) {
    throw ProgramEnd{exitCode, std::move(message), {}};
}

}  // namespace vc

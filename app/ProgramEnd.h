// The one way the program ends: endProgram throws a ProgramEnd that main() (or a test)
// catches, so that every open file is closed and the terminal restored on the way out.
#pragma once

#include <string>

namespace vc {

struct ProgramEnd {
    int exitCode = 0;
    std::string message;  // printed on stderr after the terminal is restored, when not empty
    std::string closingLine;  // printed on the normal screen under the last screen, when not empty
    // The last screen says the same: where stderr is that terminal, the message would read
    // twice, so it is not printed there.
    bool onScreen = false;
    // The report of the file failure that ended the run (a FileError's text), when one did.
    std::string failure = {};
};

[[noreturn]] inline void endProgram(int exitCode = 0, std::string message = {}) {
    throw ProgramEnd{exitCode, std::move(message), {}, false};
}

// The end of a refusal that the screen has just shown: message is what stderr gets, unless
// stderr is the terminal that shows the screen.
[[noreturn]] inline void endProgramShown(int exitCode, std::string message) {
    throw ProgramEnd{exitCode, std::move(message), {}, true};
}

}  // namespace vc

// The terminfo look-ups, kept apart: term.h names its capabilities as macros.
#include "platform/terminal/TerminalType.h"

// Must stand before curses.h, which otherwise defines macros for common words such as clear and
// move.
#define NCURSES_NOMACROS 1
#include <curses.h>
#include <term.h>
#include <unistd.h>

#include <cstdlib>

namespace vc {

std::string terminalTypeFailure() {
    const char* type = std::getenv("TERM");
    std::string quoted = std::string("\"") + (type ? type : "") + "\"";
    int status = 0;
    // Given a status pointer, setupterm returns an error instead of printing a message and ending
    // the program.
    if (setupterm(nullptr, STDOUT_FILENO, &status) != OK) return "the terminal type " + quoted + " is unknown (TERM)";
    // Looked up before del_curterm frees the entry.
    bool usable = !terminfoString("cup").empty() && !terminfoString("clear").empty();
    del_curterm(cur_term);
    if (!usable) return "the terminal type " + quoted + " cannot address the cursor or clear the screen (TERM)";
    return {};
}

std::string terminfoString(const char* name) {
    const char* value = tigetstr(name);
    // tigetstr gives -1 for a name that is no string capability, null for an absent one.
    if (!value || value == reinterpret_cast<const char*>(-1)) return {};
    return value;
}

}  // namespace vc

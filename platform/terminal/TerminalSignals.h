// The signals that end the program while it holds the terminal (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT): the handler sends only bytes prepared beforehand, puts the terminal's modes back
// and raises the signal again with its default action.
#pragma once

#include <cstddef>
#include <string_view>

namespace vc {

// The longest cursor-shape reset the handler can hold.
constexpr std::size_t kMaxSignalCursorReset = 31;

// Saves the terminal's modes as the program found them, then installs the handler.
void installSignalHandlers();
// Puts back the actions the signals had before.
void removeSignalHandlers();
// Whether the handler has a terminal to give back.
void setTerminalTaken(bool taken);
// What the handler sends first: the terminal's own cursor shape back (empty: nothing). At
// most kMaxSignalCursorReset bytes.
void setSignalCursorReset(std::string_view bytes);
// What it sends then: attributes off, keypad and mouse reports off, the cursor shown at the
// bottom, the normal screen back. A sequence too long to hold is dropped.
void setSignalRestoreBytes(std::string_view bytes);

}  // namespace vc

// The names of the DOS key codes as the key test shows them and the help writes them: F1,
// Shift+F3, Ctrl+F10, Alt+F5, PgDn, Ctrl+Left, Enter, Ctrl-A, or the typed character itself.
#pragma once

#include <string>

namespace vc {

// Code page 437 text; "unknown" for a code that no key of the PC keyboard gives.
std::string keyName(int code);

}  // namespace vc

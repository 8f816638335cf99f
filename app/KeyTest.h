// The key test: shows the code of every key pressed, so a user can see which keys the
// terminal delivers. Esc pressed twice in a row ends it.
#pragma once

#include "platform/Console.h"

namespace vc {

[[noreturn]] void runKeyTest(Console& console);

}  // namespace vc

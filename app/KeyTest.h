// The key test: shows the code and the name of every key pressed, so a user can see which
// keys the terminal delivers, and what the control-key stand-ins give. Esc twice ends it.
#pragma once

#include "platform/Console.h"

namespace vc {

[[noreturn]] void runKeyTest(Console& console);

}  // namespace vc

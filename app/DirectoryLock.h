// The lock of the data directory, taken as soon as the directory is chosen, so that one
// program at a time works on it.
#pragma once

#include "editing/RunContext.h"

namespace vc {

// The lock of a directory chosen earlier goes with the choice of another one. A directory
// that does not exist takes no lock; one in use by another run ends the program with exit 1.
void lockDataDirectory(RunContext& run);

}  // namespace vc

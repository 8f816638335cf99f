// The first look at a data directory: its lock taken, so that one program at a time works
// on it; an interrupted rotation finished, or a directory that mixes old and new files
// refused, with a screen that says so.
#pragma once

#include "run/RunContext.h"

namespace vc {

// Runs as soon as dataDirectory is known, before it is checked. A directory in use by
// another run ends the program with exit 1. After a finished rotation the user reads what
// was done and presses a key; a refusal ends the program with exit 1.
void recoverDataDirectory(RunContext& run);

}  // namespace vc

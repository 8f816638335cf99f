// The first look at a locked data directory: an interrupted rotation finished, or a
// directory that mixes old and new files refused, with a screen that says so.
#pragma once

#include "editing/RunContext.h"

namespace vc {

// Runs as soon as dataDirectory is known and locked, before it is checked. After a finished
// rotation the user reads what was done and presses a key; a refusal ends the program with
// exit 1.
void recoverDataDirectory(RunContext& run);

}  // namespace vc

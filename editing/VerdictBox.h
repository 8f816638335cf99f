// A verdict on a change as the screens give it: a refusal or a note in the message box, a
// change with nothing to do answered with a beep.
#pragma once

#include "core/NameChange.h"
#include "editing/RunContext.h"

namespace vc {

// The box of a verdict with a title (until a key is pressed), a beep for a NoChange without
// one that has a note; nothing for a change that goes ahead.
void showVerdict(RunContext& run, const ChangeVerdict& verdict);

}  // namespace vc

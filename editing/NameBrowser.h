// Phase 6: the name browser, 80 names to a page with their counts; Enter or Ctrl-F10 opens
// the change dialog, Esc goes on, Alt-F5 abandons the run.
#pragma once

#include "paf/RunState.h"

namespace vc {

void runNameBrowser(RunState& state);

}  // namespace vc

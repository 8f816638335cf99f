// Phases 14 and 15: NAME2.NEW written, and the closing report. The rotation that follows
// NAME2.NEW is in rewrite/Rotation.h.
#pragma once

#include "paf/RunState.h"

namespace vc {

void writeNameFile(RunState& state);
void showClosingReport(RunState& state);

}  // namespace vc

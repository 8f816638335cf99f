// Phases 14 and 15: NAME2.NEW written, the files rotated (.DAT to .OLD, .NEW to .DAT), and
// the closing report.
#pragma once

#include "paf/RunState.h"

namespace vc {

void writeNameFile(RunState& state);
void rotateFiles(RunState& state);
void showClosingReport(RunState& state);

}  // namespace vc

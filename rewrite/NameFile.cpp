// Placeholder until this phase is built: it announces itself and does nothing else.
#include "rewrite/NameFile.h"

namespace vc {

void writeNameFile(RunState& state) { announcePhase(state, "Writing the new NAME2.DAT file"); }
void rotateFiles(RunState&) {}
void showClosingReport(RunState&) {}

}  // namespace vc

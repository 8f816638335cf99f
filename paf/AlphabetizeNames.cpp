// Placeholder until this phase is built: it announces itself and does nothing else.
#include "paf/AlphabetizeNames.h"

namespace vc {

void alphabetizeNames(RunState& state) { announcePhase(state, "Alphabetizing the names"); }

}  // namespace vc

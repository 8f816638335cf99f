// Placeholder until this phase is built: it announces itself and does nothing else.
#include "paf/LoadNames.h"

namespace vc {

void loadNames(RunState& state) { announcePhase(state, "Gathering information"); }

}  // namespace vc

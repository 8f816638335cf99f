// Placeholder until this phase is built: it announces itself and does nothing else.
#include "paf/Census.h"

namespace vc {

void countIndividualUses(RunState& state) { announcePhase(state, "Search each individual and count the names"); }
void countMarriageUses(RunState& state) { announcePhase(state, "Search the marriages and count the names"); }

}  // namespace vc

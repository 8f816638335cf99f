// Placeholder until this phase is built: it announces itself and does nothing else.
#include "rewrite/NewNameOrder.h"

namespace vc {

void restoreFileOrder(RunState& state) { announcePhase(state, "Re-ordering the names"); }
void assignNewNumbers(RunState& state) { announcePhase(state, "Establishing the new order of names"); }
void applyChangeList(RunState&) {}

}  // namespace vc

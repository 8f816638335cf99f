// Placeholder until this phase is built: it announces itself and does nothing else.
#include "rewrite/RewriteRecords.h"

namespace vc {

std::int32_t newNumberOf(RunState&, std::int32_t) { return 0; }
void rewriteIndividuals(RunState& state) { announcePhase(state, "Establishing the new INDIV2.DAT"); }
void rewriteMarriages(RunState& state) { announcePhase(state, "Establishing the new MARR2.DAT"); }

}  // namespace vc

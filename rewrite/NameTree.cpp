// Placeholder until this phase is built: it announces itself and does nothing else.
#include "rewrite/NameTree.h"

namespace vc {

void buildNameTree(RunState& state) {
    announcePhase(state, "Clearing names no longer required");
    announcePhase(state, "Alphabetizing the names");
    announcePhase(state, "Developing new left and right links");
}

}  // namespace vc

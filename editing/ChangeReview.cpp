// Placeholder until this phase is built: it announces itself and does nothing else.
#include "editing/ChangeReview.h"

namespace vc {

void runChangeReview(RunState&) {}

}  // namespace vc

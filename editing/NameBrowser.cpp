// Placeholder until this phase is built: it announces itself and does nothing else.
#include "editing/NameBrowser.h"

namespace vc {

void runNameBrowser(RunState&) {}

}  // namespace vc

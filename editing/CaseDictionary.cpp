// Placeholder until this phase is built: it announces itself and does nothing else.
#include "editing/CaseDictionary.h"

namespace vc {

void replayCaseDictionary(RunState&) {}
void appendCaseDictionary(RunState&, std::string_view) {}

}  // namespace vc

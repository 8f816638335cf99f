// Placeholder until this phase is built: it announces itself and does nothing else.
#include "editing/ChangeList.h"

namespace vc {

void openChangeList(RunState& state) { state.changeCount = 0; }
void appendChange(RunState&, std::int32_t, std::int32_t) {}
ChangeRecord readChange(RunState&, std::int32_t) { return {}; }
void writeChange(RunState&, std::int32_t, std::int32_t, std::int32_t) {}
void withdrawChange(RunState&, std::int32_t) {}
void convertChangeList(RunState&) {}
void closeChangeList(RunState&) {}
void deleteChangeList(RunState&) {}

}  // namespace vc

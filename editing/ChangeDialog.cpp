// Placeholder until the change dialog is built.
#include "editing/ChangeDialog.h"

namespace vc {

void openChangeDialog(RunState&, int, std::int32_t) {}

}  // namespace vc

// How a list screen was left: Esc, or Alt-F5 asking its owner to abandon the run (here or in
// a screen opened from it). The owner drops the pending changes and ends the program.
#pragma once

namespace vc {

enum class ListEnd { Leave, Abandon };

}  // namespace vc

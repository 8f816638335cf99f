// Placeholder until this phase is built: it announces itself and does nothing else.
#include "app/Settings.h"

namespace vc {

void chooseSettings(RunState& state, const std::string& commandLine) {
    state.dataDirectory = commandLine;
    if (state.dataDirectory.empty() || state.dataDirectory.back() != state.fs.separator())
        state.dataDirectory += state.fs.separator();
}

}  // namespace vc

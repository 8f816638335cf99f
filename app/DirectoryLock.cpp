// lockDataDirectory: the directory claimed, and the screen of a directory that another run
// holds.
#include "app/DirectoryLock.h"

#include <string>
#include <vector>

#include "app/ProgramEnd.h"
#include "core/DirectoryClaim.h"
#include "screen/Backdrop.h"

namespace vc {

void lockDataDirectory(RunContext& run) {
    run.directoryLock.reset();
    DirectoryClaim claim = claimDirectory(run.fs, run.dataDirectory);
    run.directoryLock = std::move(claim.lock);
    if (claim.outcome != DirectoryClaim::Outcome::InUse) return;
    // The directory as the disk spells it, which the user can type back.
    const std::string spelled = run.fs.hostPath(run.dataDirectory);
    const std::vector<std::string> lines = inUseLines(spelled);
    showLines(run.screen, lines);
    run.screen.printLine();
    endProgramShown(1, "vellumcraft: " + lines[0] + " " + spelled + "; nothing was changed");
}

}  // namespace vc

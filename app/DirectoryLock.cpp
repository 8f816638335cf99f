// lockDataDirectory: the lock taken through the file system, and the screen of a directory
// that another run holds.
#include "app/DirectoryLock.h"

#include <string>
#include <vector>

#include "app/ProgramEnd.h"
#include "platform/Existence.h"
#include "screen/Backdrop.h"

namespace vc {

void lockDataDirectory(RunContext& run) {
    run.directoryLock.reset();
    if (!directoryExists(run.fs, run.dataDirectory)) return;
    run.directoryLock = run.fs.lockDirectory(run.dataDirectory);
    if (run.directoryLock) return;
    // The directory as the disk spells it, which the user can type back.
    const std::string spelled = run.fs.hostPath(run.dataDirectory);
    const std::vector<std::string> lines = {
        "The data directory is in use by another run of Vellumcraft:",
        "  " + spelled,
        "Nothing has been changed.  Try again when that run has ended."};
    showLines(run.screen, lines);
    run.screen.printLine();
    endProgramShown(1, "vellumcraft: " + lines[0] + " " + spelled + "; nothing was changed");
}

}  // namespace vc

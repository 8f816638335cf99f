// recoverDataDirectory: the rotation check of the data directory and its screens, in the
// style of the settings step's refusals.
#include "app/StartupRecovery.h"

#include "app/ProgramEnd.h"
#include "paf/Rotation.h"
#include "rewrite/ChangeLog.h"
#include "screen/Backdrop.h"

namespace vc {

void recoverDataDirectory(RunContext& run) {
    RotationCheck check = checkRotation(run.fs, run.dataDirectory);
    if (check.outcome == RotationCheck::Outcome::Clean) return;

    Screen& screen = run.screen;
    showLines(screen, check.lines);
    screen.printLine();
    if (check.outcome == RotationCheck::Outcome::Refused) {
        std::string summary;
        for (const std::string& line : check.lines) summary += (summary.empty() ? "" : "\n") + line;
        endProgramShown(1, "Data directory " + run.fs.hostPath(run.dataDirectory) + ":\n" + summary);
    }
    logEvent(run.fs, run.dataDirectory, "at the start of the program: " + joinedLines(check.lines));
    screen.printLine("Hit any key to continue.");
    screen.waitKey();
}

}  // namespace vc

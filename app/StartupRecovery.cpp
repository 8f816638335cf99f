// recoverDataDirectory: the rotation check of the data directory and its screens, in the
// style of the settings step's refusals.
#include "app/StartupRecovery.h"

#include "platform/Existence.h"
#include "run/ProgramEnd.h"
#include "rewrite/Rotation.h"
#include "screen/Palette.h"

namespace vc {

namespace {

void showLines(Screen& screen, const std::vector<std::string>& lines) {
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    screen.clear();
    for (const std::string& line : lines) screen.printLine(line);
    screen.printLine();
}

// The lock of a directory chosen earlier goes with the choice of another one.
void lockDataDirectory(RunContext& run) {
    run.directoryLock.reset();
    if (!directoryExists(run.fs, run.dataDirectory)) return;
    run.directoryLock = run.fs.lockDirectory(run.dataDirectory);
    if (run.directoryLock) return;
    const std::vector<std::string> lines = {
        "The data directory is in use by another run of Vellumcraft:",
        "  " + run.dataDirectory,
        "Nothing has been changed.  Try again when that run has ended."};
    showLines(run.screen, lines);
    endProgram(1, lines[0] + " " + run.dataDirectory + "; nothing was changed");
}

}  // namespace

void recoverDataDirectory(RunContext& run) {
    lockDataDirectory(run);
    RotationCheck check = checkRotation(run.fs, run.dataDirectory);
    if (check.outcome == RotationCheck::Outcome::Clean) return;

    Screen& screen = run.screen;
    showLines(screen, check.lines);
    if (check.outcome == RotationCheck::Outcome::Refused) {
        std::string summary;
        for (const std::string& line : check.lines) summary += (summary.empty() ? "" : "\n") + line;
        endProgram(1, "Data directory " + run.dataDirectory + ":\n" + summary);
    }
    screen.printLine("Hit any key to continue.");
    screen.waitKey();
}

}  // namespace vc

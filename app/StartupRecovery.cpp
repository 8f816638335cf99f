// recoverDataDirectory: the rotation check of the data directory and its screens, in the
// style of the settings step's refusals.
#include "app/StartupRecovery.h"

#include "platform/Existence.h"
#include "platform/ProgramEnd.h"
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
void lockDataDirectory(RunState& state) {
    state.directoryLock.reset();
    if (!directoryExists(state.fs, state.dataDirectory)) return;
    state.directoryLock = state.fs.lockDirectory(state.dataDirectory);
    if (state.directoryLock) return;
    const std::vector<std::string> lines = {
        "The data directory is in use by another run of Vellumcraft:",
        "  " + state.dataDirectory,
        "Nothing has been changed.  Try again when that run has ended."};
    showLines(state.screen, lines);
    endProgram(1, lines[0] + " " + state.dataDirectory + "; nothing was changed");
}

}  // namespace

void recoverDataDirectory(RunState& state) {
    lockDataDirectory(state);
    RotationCheck check = checkRotation(state.fs, state.dataDirectory);
    if (check.outcome == RotationCheck::Outcome::Clean) return;

    Screen& screen = state.screen;
    showLines(screen, check.lines);
    if (check.outcome == RotationCheck::Outcome::Refused) {
        std::string summary;
        for (const std::string& line : check.lines) summary += (summary.empty() ? "" : "\n") + line;
        endProgram(1, "Data directory " + state.dataDirectory + ":\n" + summary);
    }
    screen.printLine("Hit any key to continue.");
    screen.waitKey();
}

}  // namespace vc

// recoverDataDirectory: the rotation check of the data directory and its screens, in the
// style of the settings step's refusals.
#include "app/StartupRecovery.h"

#include "platform/ProgramEnd.h"
#include "rewrite/Rotation.h"
#include "screen/Palette.h"

namespace vc {

void recoverDataDirectory(RunState& state) {
    RotationCheck check = checkRotation(state.fs, state.dataDirectory);
    if (check.outcome == RotationCheck::Outcome::Clean) return;

    Screen& screen = state.screen;
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    screen.clear();
    for (const std::string& line : check.lines) screen.printLine(line);
    screen.printLine();
    if (check.outcome == RotationCheck::Outcome::Refused) {
        std::string summary;
        for (const std::string& line : check.lines) summary += (summary.empty() ? "" : "\n") + line;
        endProgram(1, "Data directory " + state.dataDirectory + ":\n" + summary);
    }
    screen.printLine("Hit any key to continue.");
    screen.waitKey();
}

}  // namespace vc

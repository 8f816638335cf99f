// The closing report: the title block under a band of shade, then where the previous files
// went and how to check the new ones.
#include "app/ClosingReport.h"

#include <string>

#include "screen/Backdrop.h"
#include "screen/Palette.h"

namespace vc {

void showClosingReport(const RunContext& run) {
    Screen& screen = run.screen;
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    screen.clear();
    const std::string shade(80, static_cast<char>(178));
    for (int row = 1; row <= 5; ++row) screen.printAt(row, 1, shade);

    screen.foreground(palette::titleColour);
    drawTitleBlock(screen, 2);

    // The directory as the disk spells it, so that the shell finds it; the line breaks before
    // the path rather than inside it.
    const std::string finished = "ZORBIK has finished.  Check the results with FRCHK";
    std::string shown;
    if (run.dataDirectory.size() > 1) {
        shown = run.fs.hostPath(run.dataDirectory);
        if (shown.size() > 1 && (shown.back() == '\\' || shown.back() == '/')) shown.pop_back();
    }
    screen.locate(7, 1);
    if (shown.empty()) {
        screen.printLine(finished + ".");
    } else if (finished.size() + 1 + shown.size() + 1 <= static_cast<std::size_t>(Console::kColumns)) {
        screen.printLine(finished + " " + shown + ".");
    } else {
        screen.printLine(finished);
        screen.printLine(shown + ".");
    }
    screen.printLine("The original copies of INDIV2.DAT, MARR2.DAT, and NAME2.DAT have been renamed");
    screen.printLine("to INDIV2.OLD, MARR2.OLD, and NAME2.OLD.  If there are any problems reported");
    screen.printLine("by FRCHK, you can delete the new files ZORBIK has made and rename the .OLD");
    screen.printLine("files to their original names (see your DOS manual for details).");
    screen.printLine("If you have any questions, read the ZORBIKxx.DOC file.");
    for (const std::string& note : run.closingNotes) screen.printLine(note);
    screen.printLine();
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
}

}  // namespace vc

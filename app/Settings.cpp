// chooseSettings: the location step (command line, location menu or the "Other" prompt),
// the checks for the directory and NAME2.DAT with their refusal screens, and the rules menu
// with its three state lines.
#include "app/Settings.h"

#include <vector>

#include "app/DirectoryLock.h"
#include "app/ProgramEnd.h"
#include "app/StartupRecovery.h"
#include "paf/FileNames.h"
#include "platform/Existence.h"
#include "screen/Backdrop.h"
#include "screen/LineInput.h"
#include "screen/Palette.h"
#include "store/NameEntry.h"

namespace vc {

namespace {

const std::string kLocationTitle = " Where is NAME2.DAT located? ";
const std::vector<std::string> kLocationItems = {
    "1.  A:                       ",
    "2.  B:                       ",
    "3.  C:\\PAF\\DATA              ",
    "4.  Other                    ",
    "0.  Return to System         ",
};
const std::string kLocationPrompt = "Location of NAME2.DAT: ";

const std::string kRulesTitle = "     Rules to follow in capitalizing     ";
const std::vector<std::string> kRulesItems = {
    "1.  Always capitialize the first letter",
    "2.  Capitalize after Mc ",
    "3.  Capitalize after Mac     ",
    "4.  Change the directory     ",
    "0.  Proceed                  ",
};

constexpr int kLocationLeft = 20;
constexpr int kStateColumn = 18;

bool isSeparator(char c) { return c == '\\' || c == '/'; }

std::string withoutLeadingBlanks(const std::string& text) {
    std::size_t start = text.find_first_not_of(' ');
    return start == std::string::npos ? std::string() : text.substr(start);
}

// The directory always ends in the host's separator; an empty entry becomes the root.
std::string withFinalSeparator(std::string directory, char separator) {
    if (!directory.empty() && isSeparator(directory.back())) directory.pop_back();
    return directory + separator;
}

// The location menu and, for "Other", the typed line. Return to System and Esc end the
// program with the backdrop and the menu left on the screen.
std::string askLocation(RunContext& run) {
    Screen& screen = run.screen;
    showWindow(screen, run.menuWindow, kLocationItems, kLocationTitle, run.menuFooter);
    switch (run.menuWindow.result) {
        case 1:
            return "A:\\";
        case 2:
            return "B:\\";
        case 3:
            return "C:\\PAF\\DATA\\";
        case 4: {
            // The prompt and the typing keep the colours the menu left behind.
            screen.printAt(21, 25, kLocationPrompt);
            std::string typed = readLine(screen);
            screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
            screen.printAt(21, 25, std::string(80, ' '));
            return typed;
        }
        default:
            screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
            endProgram(0);
    }
}

// The refusal screen of a directory that fails a check; returns after any key.
void refuse(Screen& screen, const std::string& reason) {
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    screen.clear();
    screen.printLine(reason);
    screen.printLine();
    screen.printLine("Hit any key to try again.");
    screen.waitKey();
}

void showStateLines(RunContext& run, const CaseRules& rules) {
    Screen& screen = run.screen;
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    screen.printAt(21, kStateColumn, firstLetterLine(rules));
    screen.printAt(22, kStateColumn, afterMcLine(rules));
    screen.printAt(23, kStateColumn, afterMacLine(rules));
}

void toggle(std::int16_t& rule) { rule = rule ? 0 : -1; }

enum class RulesOutcome { Proceed, ChangeDirectory };

// The rules menu, repainted with its state lines after every toggle.
RulesOutcome chooseRules(RunContext& run, CaseRules& rules) {
    for (;;) {
        drawBackdrop(run.screen);
        showStateLines(run, rules);
        run.menuWindow.left = static_cast<std::int16_t>(38 - static_cast<int>(kRulesTitle.size()) / 2);
        run.menuWindow.result = 1;
        showWindow(run.screen, run.menuWindow, kRulesItems, kRulesTitle, run.menuFooter);
        switch (run.menuWindow.result) {
            case 1:
                toggle(rules.alwaysCapitalFirst);
                break;
            case 2:
                toggle(rules.capitalAfterMc);
                break;
            case 3:
                toggle(rules.capitalAfterMac);
                break;
            case 4:
                return RulesOutcome::ChangeDirectory;
            default:
                return RulesOutcome::Proceed;
        }
    }
}

}  // namespace

void chooseSettings(RunContext& run, CaseRules& rules, const std::string& commandLine) {
    // The command line stands in for the location menu once; after a refusal or "Change the
    // directory" the menu is shown, so a wrong directory never traps the user.
    bool fromCommandLine = !commandLine.empty();
    for (;;) {
        drawBackdrop(run.screen);
        run.menuWindow.left = kLocationLeft;
        run.menuWindow.result = 1;
        if (fromCommandLine) {
            run.dataDirectory = upperAscii(withoutLeadingBlanks(commandLine));
            fromCommandLine = false;
        } else {
            run.dataDirectory = askLocation(run);
            drawBackdrop(run.screen);
        }
        run.dataDirectory = withFinalSeparator(run.dataDirectory, run.fs.separator());
        lockDataDirectory(run);
        // Before any check: an interrupted rotation may have left NAME2.DAT missing.
        recoverDataDirectory(run);

        if (!directoryExists(run.fs, run.dataDirectory)) {
            refuse(run.screen, "The directory you have selected does not exist.");
            continue;
        }
        if (!fileExists(run.fs, run.path(kNameFileName))) {
            refuse(run.screen, "The directory you have selected does not contain NAME2.DAT.");
            continue;
        }
        if (chooseRules(run, rules) == RulesOutcome::Proceed) return;
    }
}

}  // namespace vc

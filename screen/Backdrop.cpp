// The title backdrop, the warning screen and the phase announcement.
#include "screen/Backdrop.h"

#include "screen/Palette.h"

namespace vc {

// Paints the full-screen pages that the phases show, using fixed rows and columns of an 80 by 25
// screen. drawTitleBlock prints in whatever colours are current, so drawBackdrop sets them first.
// announcePhase lays its status window over a fresh backdrop, while showWarning and showLines
// clear the screen and start from nothing. Only showWarning waits for a key, and it leaves the
// decision to its caller.
void drawTitleBlock(Screen& screen, int firstRow) {
    screen.printAt(firstRow, 31, " * Vellumcraft * ");
    screen.printAt(firstRow + 1, 31, " *     for     * ");
    screen.printAt(firstRow + 2, 25, " Personal Ancestral File (tm) ");
    // With a three-character version this line is 30 characters wide, like the one above; a longer
    // version would stick out on the right.
    screen.printAt(firstRow + 3, 25, "  Version " + std::string(kProductVersion) + " (November 1994) ");
}

void drawBackdrop(Screen& screen) {
    screen.locate(1, 1);
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    const std::string shade(80, static_cast<char>(178));
    const std::string blank(80, ' ');
    for (int row = 1; row <= 20; ++row) screen.printAt(row, 1, shade);
    for (int row = 21; row <= 25; ++row) screen.printAt(row, 1, blank);
    // Changes the foreground alone, so the title and the trademark lines keep the backdrop's
    // background.
    screen.foreground(palette::titleColour);
    drawTitleBlock(screen, 3);
    screen.printAt(16, 12, "Personal Ancestral File and PAF are registered trademarks");
    screen.printAt(17, 21, "of the Corporation of the President of");
    screen.printAt(18, 16, "The Church of Jesus Christ of Latter-Day Saints");
    // The title colour is still set here; without this, whatever is printed next would inherit it.
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    screen.locate(1, 1);
}

int showWarning(Screen& screen, int fg, int bg) {
    screen.color(fg, bg);
    screen.clear();
    screen.printAt(2, 11, "Vellumcraft for Personal Ancestral File (tm), Version " + std::string(kProductVersion));
    // Adding 16 makes the text blink, so fg has to be a plain colour from 0 to 15: 14 becomes 30.
    screen.color(fg + 16, bg);
    const std::string_view warning = "W A R N I N G ! ! !";
    screen.printAt(5, 10, warning);
    screen.printAt(5, 50, warning);
    screen.printAt(6, 30, warning);
    screen.printAt(7, 10, warning);
    screen.printAt(7, 50, warning);
    screen.color(fg, bg);
    screen.printAt(11, 5, "This program will access and write to your Personal Ancestral File");
    screen.printAt(12, 5, "files.  You should have a back up copy or be using a copy of the PAF");
    screen.printAt(13, 5, "files with this program to insure that you can recover any information");
    screen.printAt(14, 5, "that may inadvertently be lost.");
    screen.printAt(17, 15, "HAVE YOU MADE A BACK UP OR ARE YOU USING A COPY?");
    screen.printAt(20, 14, "Push the F1 key to continue, any other key to abort.");
    return screen.waitKeyPress();
}

void announcePhase(Screen& screen, WindowSpec& statusWindow, std::string& statusText,
                   std::string_view text) {
    statusText = std::string(text);
    // Worked out afresh from 38 on each call, so shifts do not add up. "Gathering information" has
    // 21 characters, which puts the left edge at 38 - 10 = 28. From 76 characters on the result
    // would fall below column 1.
    statusWindow.left = static_cast<std::int16_t>(38 - static_cast<int>(statusText.size()) / 2);
    // The backdrop repaints all 25 rows, so it has to come before the window, which it would
    // otherwise cover.
    drawBackdrop(screen);
    showWindow(screen, statusWindow, {statusText}, "", "");
    // However short the phase, its name reaches the terminal.
    screen.flushNow();
}

void showLines(Screen& screen, const std::vector<std::string>& lines) {
    screen.color(palette::backdropColours.fg, palette::backdropColours.bg);
    screen.clear();
    for (const std::string& line : lines) screen.printLine(line);
}

}  // namespace vc

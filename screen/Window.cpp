// showWindow: frame geometry, the four description checks, the frame and text, and the
// menu loop with its key table and hot keys.
#include "screen/Window.h"

#include <algorithm>
#include <optional>

#include "platform/AsciiLetters.h"
#include "platform/KeyCodes.h"

namespace vc {

namespace {

// Draws a framed box of text lines on a Screen and, for a menu, turns keys and clicks into the
// number of the chosen item. showWindow measures the texts to get one width, checks the
// description, paints, and hands that width to runMenu, so that paintItem and itemAt agree with
// the frame that item i stands on row top + i. A failed check leaves through windowError, which
// prints the message and throws, so the print position is then not put back.
struct Edge {
    unsigned char topLeft, topRight, bottomLeft, bottomRight, vertical, horizontal;
};

constexpr Edge kEdges[3] = {
    {32, 32, 32, 32, 32, 32},
    {218, 191, 192, 217, 179, 196},
    {201, 187, 200, 188, 186, 205},
};

[[noreturn]] void windowError(Screen& screen, std::string_view message) {
    screen.printLine(message);
    throw WindowFault{std::string(message)};
}

// A frame edge: one corner, a run of horizontals, the other corner.
std::string edgeLine(unsigned char first, unsigned char middle, unsigned char last, int length) {
    std::string line(static_cast<std::size_t>(length) + 2, static_cast<char>(middle));
    line.front() = static_cast<char>(first);
    line.back() = static_cast<char>(last);
    return line;
}

std::string fitted(const std::string& text, int width) {
    std::string out = text.substr(0, static_cast<std::size_t>(width));
    out.resize(static_cast<std::size_t>(width), ' ');
    return out;
}

// Gives each line the first character, from its first non-blank on, that no earlier line has
// taken, in upper case: Save and Sort get S and O. hot[i] must stay the key of lines[i], because
// runMenu turns the position back into an item number.
std::vector<unsigned char> buildHotKeys(Screen& screen, const std::vector<std::string>& lines) {
    std::vector<unsigned char> hot;
    for (const std::string& line : lines) {
        std::size_t start = line.find_first_not_of(' ');
        bool found = false;
        // A line that is empty or all blanks starts at its own end, finds nothing and ends in the
        // hot key error.
        for (std::size_t i = start == std::string::npos ? line.size() : start; i < line.size(); ++i) {
            unsigned char c = upperLetter(static_cast<unsigned char>(line[i]));
            if (std::find(hot.begin(), hot.end(), c) == hot.end()) {
                hot.push_back(c);
                found = true;
                break;
            }
        }
        if (!found) windowError(screen, kWindowHotKeyError);
    }
    return hot;
}

void paintItem(Screen& screen, const WindowSpec& spec, const std::vector<std::string>& lines,
               int item, int width, bool highlighted) {
    if (highlighted)
        screen.color(spec.highlightForeground, spec.highlightBackground);
    else
        screen.color(spec.textForeground, spec.textBackground);
    screen.printAt(spec.top + item, spec.left + 2, fitted(lines[static_cast<std::size_t>(item - 1)], width));
}

// The item under a click: 1 to count, or 0 when the click is beside the items.
int itemAt(const Screen& screen, const WindowSpec& spec, int count, int width) {
    const MousePlace place = screen.mousePlace();
    const int item = place.row - spec.top;
    // The rows of the top and bottom edges give 0 and count + 1 and so miss; the side edges and
    // the blanks beside the text count as part of the item.
    if (item < 1 || item > count || place.column < spec.left || place.column > spec.left + width + 3) return 0;
    return item;
}

void runMenu(Screen& screen, WindowSpec& spec, const std::vector<std::string>& lines, int width) {
    int count = static_cast<int>(lines.size());
    // An entry value outside 1 to count, such as the -1 of a menu left earlier, starts at item 1.
    // It must be read before result is cleared, as 0 is what keeps the loop running.
    int selected = (spec.result >= 1 && spec.result <= count) ? spec.result : 1;
    spec.result = 0;
    std::vector<unsigned char> hot = buildHotKeys(screen, lines);
    int painted = selected;
    paintItem(screen, spec, lines, selected, width, true);
    while (spec.result == 0) {
        int key = screen.pollKey();
        // Hot keys are kept in upper case, so a typed character is raised before it is looked up;
        // codes above 255 pass unchanged.
        if (key >= 1 && key <= 255) key = upperLetter(static_cast<unsigned char>(key));
        const std::optional<MenuAction> action = menuKeys().actionOf(key);
        if (action == MenuAction::Up) {
            if (selected > 1) --selected;
        } else if (action == MenuAction::Down) {
            if (selected < count) ++selected;
        } else if (action == MenuAction::Choose) {
            spec.result = static_cast<std::int16_t>(selected);
        } else if (action == MenuAction::Leave) {
            spec.result = -1;
        } else if (action == MenuAction::Click) {
            // A click on an item chooses it, as its hot key does.
            if (int item = itemAt(screen, spec, count, width); item != 0) {
                selected = item;
                spec.result = static_cast<std::int16_t>(selected);
            }
        } else if (key >= 1 && key <= 255) {
            // Reached only by keys without a menu action, so a table binding wins over a hot key.
            auto it = std::find(hot.begin(), hot.end(), static_cast<unsigned char>(key));
            if (it != hot.end()) {
                selected = static_cast<int>(it - hot.begin()) + 1;
                spec.result = static_cast<std::int16_t>(selected);
            }
        }
        // Runs after a choice too, so a hot key or click leaves the chosen item highlighted when
        // the loop ends.
        if (selected != painted) {
            paintItem(screen, spec, lines, painted, width, false);
            paintItem(screen, spec, lines, selected, width, true);
            painted = selected;
        }
    }
}

}  // namespace

const KeyTable<MenuAction>& menuKeys() {
    using enum MenuAction;
    // Built at the first call and kept, so the returned reference stays valid. The Digits row
    // binds nothing: a digit goes through the hot key search in runMenu.
    static const KeyTable<MenuAction> table(
        "menus", {
                     {"Up, Down", "move the highlight", {{keys::Up, Up}, {keys::Down, Down}}},
                     {"Enter", "choose the highlighted item", {{keys::Enter, Choose}}},
                     {"Digits", "choose that item at once", {}},
                     {"Esc", "leave the menu", {{keys::Esc, Leave}}},
                     {"Mouse", "click: choose the item", {{keys::MouseClick, Click}, {keys::MouseDoubleClick, Click}}},
                 });
    return table;
}

void showWindow(Screen& screen, WindowSpec& spec, const std::vector<std::string>& lines,
                std::string_view title, std::string_view footer) {
    int savedRow = screen.row();
    int savedColumn = screen.column();

    if (lines.empty()) windowError(screen, kWindowTextError);

    int count = static_cast<int>(lines.size());
    std::size_t widest = std::max(title.size(), footer.size());
    for (const std::string& line : lines) widest = std::max(widest, line.size());
    int width = static_cast<int>(widest);
    int bottom = spec.top + count + 1;
    // Edge, blank, text, blank, edge: 21 characters at left 28 end at column 52.
    int right = spec.left + width + 3;
    // Checked before the frame is drawn, as text past the last column would wrap and could scroll
    // the screen. Ending exactly in the last row or column is allowed.
    if (spec.top < 1 || spec.left < 1 || bottom > Console::kRows || right > Console::kColumns)
        windowError(screen, kWindowOffScreenError);
    // Must come before the lookup in kEdges, which has no entry outside 0 to 2.
    if (spec.edgeStyle < kBlankEdge || spec.edgeStyle > kDoubleEdge) windowError(screen, kWindowEdgeError);
    const Edge& edge = kEdges[spec.edgeStyle];

    screen.color(spec.frameForeground, spec.frameBackground);
    screen.locate(spec.top, spec.left);
    screen.print(edgeLine(edge.topLeft, edge.horizontal, edge.topRight, width + 2));
    for (int i = 1; i <= count; ++i) {
        screen.color(spec.frameForeground, spec.frameBackground);
        screen.printAt(spec.top + i, spec.left, std::string(1, static_cast<char>(edge.vertical)));
        screen.color(spec.textForeground, spec.textBackground);
        std::string text = " ";
        text += fitted(lines[static_cast<std::size_t>(i - 1)], width);
        text += ' ';
        screen.print(text);
        screen.color(spec.frameForeground, spec.frameBackground);
        screen.print(std::string(1, static_cast<char>(edge.vertical)));
    }
    screen.locate(bottom, spec.left);
    screen.print(edgeLine(edge.bottomLeft, edge.horizontal, edge.bottomRight, width + 2));

    if (!title.empty()) {
        screen.color(spec.titleForeground, spec.titleBackground);
        // Centred over the edge already drawn; an odd spare column falls to the right. With
        // columns 28 to 52, a title of 4 characters starts at (28 + 52 - 4 + 1) / 2 = 38, with 10
        // columns before it and 11 after.
        screen.printAt(spec.top, (spec.left + right - static_cast<int>(title.size()) + 1) / 2, title);
    }
    if (!footer.empty()) {
        screen.color(spec.footerForeground, spec.footerBackground);
        screen.printAt(bottom, (spec.left + right - static_cast<int>(footer.size()) + 1) / 2, footer);
    }

    if (spec.kind == kWaitForKey) {
        int key = 0;
        while (key == 0) key = screen.pollKey();
        spec.result = static_cast<std::int16_t>(key);
    } else if (spec.kind == kMenu) {
        runMenu(screen, spec, lines, width);
    } else {
        spec.result = 0;
    }
    // The print position is put back, but the colours stay as last set, so a caller must set its
    // own before printing.
    screen.locate(savedRow, savedColumn);
}

}  // namespace vc

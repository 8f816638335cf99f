// The line reader: editing keys, the echo on the screen in the current colours, the run
// onto the next row, the length limit and the cursor.
#include <gtest/gtest.h>

#include <vector>

#include "platform/KeyCodes.h"
#include "screen/LineInput.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {
namespace {

// Scripts key codes into a virtual console, runs readLine on a Screen over it, and compares the
// returned string, the cells, the cursor and the beep count. A script has to be queued before
// readLine is called, because the call itself consumes it and returns at Enter. Checks queued
// between keys run in the middle of the edit, so they see the state that the preceding keys
// produced. The table of cases covers the edited text, and the later tests cover what a returned
// string cannot show.
struct Case {
    const char* what;
    std::vector<int> keys;  // Enter is added at the end
    std::string expected;
};

// Going through unsigned char keeps characters above 127 positive where char is signed: "\x8e"
// becomes 142, not a negative code.
std::vector<int> typed(const std::string& text) {
    std::vector<int> codes;
    for (unsigned char c : text) codes.push_back(c);
    return codes;
}

// Lets a case chain text and special keys in typing order. A bare braced list cannot be an operand
// of +, so the cases spell out std::vector<int>{...}.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(LineInput, EditingKeys) {
    using namespace keys;
    // Several cases press one key more than the line can use: "backspace empties" sends three
    // Backspaces for two characters, and the third must leave the empty line alone. In "del under
    // the cursor" two Lefts from the end of "abxc" stand on x, which Del removes; in "backspace in
    // the middle" one Left stands on c, and Backspace takes the x before it.
    const Case cases[] = {
        {"nothing typed", {}, ""},
        {"text as typed, blanks and case kept", typed("  C:\\Paf Data\\ "), "  C:\\Paf Data\\ "},
        {"backspace", typed("abx") + std::vector<int>{Backspace} + typed("c"), "abc"},
        {"delete key code 127 as backspace", typed("abx") + std::vector<int>{127} + typed("c"), "abc"},
        {"backspace at the start", std::vector<int>{Backspace} + typed("ab"), "ab"},
        {"backspace empties", typed("ab") + std::vector<int>{Backspace, Backspace, Backspace}, ""},
        {"insert after left", typed("ac") + std::vector<int>{Left} + typed("b"), "abc"},
        {"left at the start", std::vector<int>{Left, Left} + typed("ab"), "ab"},
        {"right at the end", typed("ab") + std::vector<int>{Right} + typed("c"), "abc"},
        {"home and end", typed("bc") + std::vector<int>{Home} + typed("a") + std::vector<int>{End} + typed("d"), "abcd"},
        {"backspace in the middle", typed("abxc") + std::vector<int>{Left, Backspace}, "abc"},
        {"del under the cursor", typed("abxc") + std::vector<int>{Left, Left, Del}, "abc"},
        {"del at the end", typed("abc") + std::vector<int>{Del}, "abc"},
        {"esc clears the line", typed("wrong") + std::vector<int>{Esc} + typed("right"), "right"},
        {"other keys ignored", std::vector<int>{F1, Tab, Up, Down, 1, CtrlF10} + typed("ab"), "ab"},
        {"characters above 127", typed("\x8e\xe1"), "\x8e\xe1"},
    };
    for (const Case& c : cases) {
        // A fresh console for each case keeps cells and beeps of one case out of the next.
        VirtualConsole console;
        Screen screen(console);
        for (int key : c.keys) console.key(key);
        console.key(Enter);
        // 15 on 0 differs from the 7 on 0 of an untouched screen, so the colour checks below prove
        // that the echo took the current colours.
        screen.color(15, 0);
        screen.locate(21, 48);
        std::string line = readLine(screen);
        EXPECT_EQ(line, c.expected) << c.what;
        // The screen shows exactly the line, nothing left over from the edits.
        std::string shown = console.textAt(21, 48, 20);
        EXPECT_EQ(shown, (c.expected + std::string(20, ' ')).substr(0, 20)) << c.what;
        // The blanks after the line are left out of the colour check; just the cells of the
        // returned characters must be 15 on 0.
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            EXPECT_EQ(console.at(21, 48 + static_cast<int>(i)).fg, 15) << c.what;
            EXPECT_EQ(console.at(21, 48 + static_cast<int>(i)).bg, 0) << c.what;
        }
        EXPECT_EQ(screen.row(), 21) << c.what;
        // The print position ends behind the whole line, not at the insertion point: in "backspace
        // in the middle" Enter comes with the cursor before c, yet the column must be 48 + 3 = 51.
        EXPECT_EQ(screen.column(), 48 + static_cast<int>(c.expected.size())) << c.what;
        // Keys with nothing to do, such as Left at the start or Del at the end, stay silent.
        EXPECT_EQ(console.beeps(), 0) << c.what;
    }
}

TEST(LineInput, CursorFollowsTheInsertionPoint) {
    VirtualConsole console;
    Screen screen(console);
    screen.locate(5, 10);
    console.text("abc").key(keys::Left);
    // Runs after Left and before Enter: three characters from column 10 put the cursor on 13, and
    // Left takes it back to 12, onto the c.
    console.check([&] {
        EXPECT_EQ(console.cursorRow(), 5);
        EXPECT_EQ(console.cursorColumn(), 12);
        EXPECT_NE(console.cursorShape(), CursorShape::Hidden);
    });
    console.key(keys::Enter);
    // Enter returns the characters behind the cursor too; the line is not cut at the insertion
    // point.
    EXPECT_EQ(readLine(screen), "abc");
}

TEST(LineInput, HiddenCursorIsShownWhileTypingAndHiddenAgain) {
    VirtualConsole console;
    Screen screen(console);
    screen.hideCursor();
    // Queued ahead of Enter, so it looks at the cursor while readLine is still waiting.
    console.check([&] { EXPECT_EQ(console.cursorShape(), CursorShape::Thin); });
    console.key(keys::Enter);
    readLine(screen);
    EXPECT_EQ(screen.cursorShape(), CursorShape::Hidden);
}

TEST(LineInput, LongLineRunsOnToTheNextRowAndBackspaceCrossesBack) {
    VirtualConsole console;
    Screen screen(console);
    screen.locate(21, 75);
    console.text("0123456789");  // six on row 21, four on row 22
    console.check([&] {
        EXPECT_EQ(console.textAt(21, 75, 6), "012345");
        EXPECT_EQ(console.textAt(22, 1, 5), "6789 ");
        EXPECT_EQ(console.cursorRow(), 22);
        EXPECT_EQ(console.cursorColumn(), 5);
    });
    // The first four Backspaces empty row 22; the fifth deletes the 5 in column 80 of row 21, so
    // the cursor has to return to that cell.
    console.keys({keys::Backspace, keys::Backspace, keys::Backspace, keys::Backspace, keys::Backspace});
    console.check([&] {
        EXPECT_EQ(console.textAt(21, 75, 6), "01234 ");
        EXPECT_EQ(console.textAt(22, 1, 5), "     ");
        EXPECT_EQ(console.cursorRow(), 21);
        EXPECT_EQ(console.cursorColumn(), 80);
    });
    console.key(keys::Enter);
    EXPECT_EQ(readLine(screen), "01234");
}

TEST(LineInput, FullLineRefusesMoreWithABeep) {
    VirtualConsole console;
    Screen screen(console);
    screen.locate(1, 1);
    // With a limit of three, d is refused at the end of the line and x is refused again in the
    // middle after Left. That makes two beeps, and inserting must not push the last character out.
    console.text("abcd").key(keys::Left).text("x").key(keys::Enter);
    EXPECT_EQ(readLine(screen, 3), "abc");
    EXPECT_EQ(console.beeps(), 2);
    EXPECT_EQ(console.textAt(1, 1, 4), "abc ");
}

TEST(LineInput, LineNeverRunsOffTheScreen) {
    // From row 25 column 71 there is room for nine characters and the cursor after them.
    VirtualConsole console;
    Screen screen(console);
    // A marker on the first row: a scroll would carry it away, which the last check would notice.
    screen.printAt(1, 1, "top");
    screen.locate(25, 71);
    console.text("abcdefghijkl").key(keys::Enter);
    EXPECT_EQ(readLine(screen), "abcdefghi");
    // Columns 71 to 79 hold a to i and column 80 is kept for the cursor, so j, k and l are refused
    // with one beep each.
    EXPECT_EQ(console.beeps(), 3);
    EXPECT_EQ(console.textAt(25, 71, 10), "abcdefghi ");
    EXPECT_EQ(console.textAt(1, 1, 3), "top") << "the screen must not scroll";
}

}  // namespace
}  // namespace vc::test

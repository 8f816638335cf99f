// The field editor on a virtual console: what each key does to the text and the cursor,
// which keys beep, the cursor shapes, and where and in which colours the text is drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/KeyCodes.h"
#include "screen/FieldEditor.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {
namespace {

// The field starts away from the left edge and the top row, so code that mixes up screen columns
// and offsets in the text gives a wrong result.
constexpr int kRow = 14;
constexpr int kColumn = 37;

struct Outcome {
    std::string text;
    int pos;  // cursor offset when Enter was read
    int beeps;
};

// Types the keys into a field of at most 16 characters, then Enter.
Outcome edit(const std::vector<int>& typed, std::string text = {}) {
    VirtualConsole console;
    Screen screen(console);
    screen.locate(kRow, kColumn);
    // The whole script is queued before editField is called, because the call returns only when it
    // reads Enter.
    for (int key : typed) console.key(key);
    console.key(keys::Enter);
    editField(screen, text, 16);
    // A key left in the script would mean that the editor returned before the final Enter.
    EXPECT_TRUE(console.scriptDone());
    EXPECT_EQ(console.cursorRow(), kRow);
    // The cursor stays where it was when Enter was read, so its column less the start column is
    // the offset in the text.
    return {text, console.cursorColumn() - kColumn, console.beeps()};
}

// Going through unsigned char keeps codes from 128 up positive; a signed char would turn them into
// negative key codes.
std::vector<int> chars(const std::string& s) {
    std::vector<int> out;
    for (unsigned char c : s) out.push_back(c);
    return out;
}

// Joins two key lists, so that a table row can mix typed text with special keys. It must be in the
// same namespace as the table, since a vector of int does not lead the compiler to look here by
// itself.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Case {
    const char* what;
    std::vector<int> typed;
    std::string initial;
    Outcome expected;
};

// GoogleTest calls this to print a parameter, so a failing case is listed by its description.
void PrintTo(const Case& c, std::ostream* out) { *out << c.what; }

class FieldEditorCases : public ::testing::TestWithParam<Case> {};

TEST_P(FieldEditorCases, TextCursorAndBeeps) {
    const Case& c = GetParam();
    Outcome got = edit(c.typed, c.initial);
    EXPECT_EQ(got.text, c.expected.text) << c.what;
    EXPECT_EQ(got.pos, c.expected.pos) << c.what;
    EXPECT_EQ(got.beeps, c.expected.beeps) << c.what;
}

const std::string kSixteen = "ABCDEFGHIJKLMNOP";
using namespace keys;

// A row holds its description, the keys, the text at the start, and the expected text, cursor
// offset and number of beeps. To trace one: ABCD is typed and the cursor stands at 4; Left twice
// takes it to 2; Backspace removes the B, appends a blank and leaves the cursor at 1. End then
// goes to offset 3, the appended blank, and the returned text is ACD because trailing blanks are
// cut.
INSTANTIATE_TEST_SUITE_P(
    FieldEditor, FieldEditorCases,
    ::testing::Values(
        // Length limit.
        Case{"sixteen letters fill the field", chars(kSixteen), "", {kSixteen, 16, 0}},
        Case{"the seventeenth letter beeps", chars(kSixteen + "Q"), "", {kSixteen, 16, 1}},
        Case{"insert in a full field pushes the last one out", chars(kSixteen) + std::vector{Home, int('X')}, "",
             {"XABCDEFGHIJKLMNO", 1, 0}},
        Case{"overwrite at the maximum beeps", std::vector{Ins} + chars(kSixteen + "Z"), "", {kSixteen, 16, 1}},
        // Silent refusals at the edges.
        Case{"Backspace at the start", chars("AB") + std::vector{Home, Backspace}, "", {"AB", 0, 0}},
        Case{"Backspace on an empty field", {Backspace}, "", {"", 0, 0}},
        Case{"Left at the start", {Left, Left}, "AB", {"AB", 0, 0}},
        Case{"Right on the last character", {Right, Right, Right}, "AB", {"AB", 1, 0}},
        Case{"Del after the last character", chars("AB") + std::vector{Del}, "", {"AB", 2, 0}},
        // Home and End.
        Case{"End on an empty field", {End}, "", {"", 0, 0}},
        Case{"End goes to the last character", {End}, "ABC", {"ABC", 2, 0}},
        Case{"Home after typing", chars("ABC") + std::vector{Home}, "", {"ABC", 0, 0}},
        // Backspace and Del keep the length: End then lands on the blank they appended.
        Case{"Backspace inside the text", chars("ABCD") + std::vector{Left, Left, Backspace}, "", {"ACD", 1, 0}},
        Case{"Backspace keeps the length", chars("ABCD") + std::vector{Left, Left, Backspace, End}, "",
             {"ACD", 3, 0}},
        Case{"Del under the cursor", {Del}, "ABCD", {"BCD", 0, 0}},
        Case{"Del keeps the length", {Del, End}, "ABCD", {"BCD", 3, 0}},
        Case{"typing after Backspace fills the kept length", chars("ABCD") + std::vector{Backspace, int('X')}, "",
             {"ABCX", 4, 0}},
        // Overwrite mode.
        Case{"overwrite at the end appends", std::vector{Ins} + chars("ABC"), "", {"ABC", 3, 0}},
        Case{"overwrite replaces under the cursor", std::vector{Ins, int('X')}, "ABC", {"XBC", 1, 0}},
        Case{"Ins twice is insert again", std::vector{Ins, Ins, int('X')}, "ABC", {"XABC", 1, 0}},
        // Trailing blanks.
        Case{"blanks only come back empty", chars("   "), "", {"", 3, 0}},
        Case{"trailing blanks are cut, inner ones kept", chars("A B  "), "", {"A B", 5, 0}},
        // Word jumps.
        Case{"Ctrl+Left from the R of ANNA MARIA", {End, Left, Left, Left, CtrlLeft}, "ANNA MARIA", {"ANNA MARIA", 0, 0}},
        Case{"Ctrl+Right from the first A of ANNA MARIA", {CtrlRight}, "ANNA MARIA", {"ANNA MARIA", 5, 0}},
        Case{"Ctrl+Right on the last word stops on the last character", {CtrlRight, CtrlRight}, "ANNA MARIA",
             {"ANNA MARIA", 9, 0}},
        Case{"Ctrl+Left lands on the first letter of the word before", {End, CtrlLeft}, "AB CD EF", {"AB CD EF", 3, 0}},
        Case{"Ctrl+Left after the last character", chars("AB CD EF") + std::vector{CtrlLeft}, "", {"AB CD EF", 3, 0}},
        Case{"Ctrl+Right on an empty field", {CtrlRight}, "", {"", 0, 0}},
        Case{"Ctrl+Right after the last character does nothing", chars("AB CD"), "", {"AB CD", 5, 0}},
        Case{"Ctrl+Right over several blanks", {CtrlRight}, "AB   CD", {"AB   CD", 5, 0}},
        // Refused keys.
        Case{"Esc and Tab beep", std::vector{int('A'), Esc, Tab}, "", {"A", 1, 2}},
        Case{"control characters and other extended keys beep", std::vector{1, 31, F1, Up, PageDown, CtrlF10}, "AB",
             {"AB", 0, 6}},
        Case{"codes 128 to 255 are characters", std::vector{0x81, 255}, "", {"\x81\xff", 2, 0}}));

TEST(FieldEditor, DrawsTheTextAtTheStartInTheCurrentColours) {
    VirtualConsole console;
    Screen screen(console);
    // Ten x characters from one column before the field, in the colours set before the change
    // below, show any cell drawn outside the text.
    screen.printAt(kRow, kColumn - 1, std::string(10, 'x'));
    screen.color(7, 1);
    screen.locate(kRow, kColumn);
    std::string text = "OLD";
    // This check comes before any key, so it sees what the editor draws on entry: the old text
    // with the cursor on its first character, and nothing cleared behind it.
    console.check([&] {
        EXPECT_EQ(console.textAt(kRow, kColumn - 1, 5), "xOLDx");
        EXPECT_EQ(console.cursorColumn(), kColumn);
    });
    // Inserting AB before OLD gives ABOLD; Home and Del then take the A away and append a blank,
    // so five cells still belong to the text.
    console.text("AB").key(keys::Home).key(keys::Del);
    console.check([&] {
        EXPECT_EQ(console.textAt(kRow, kColumn - 1, 8), "xBOLD xx") << "the appended blank is drawn";
        for (int c = kColumn; c < kColumn + 5; ++c) {
            EXPECT_EQ(console.at(kRow, c).fg, 7);
            EXPECT_EQ(console.at(kRow, c).bg, 1);
        }
        EXPECT_EQ(console.at(kRow, kColumn - 1).bg, 0) << "nothing is drawn before the start";
        // The text covers offsets 0 to 4, so offset 5 is the first cell that must keep its old
        // background.
        EXPECT_EQ(console.at(kRow, kColumn + 5).bg, 0) << "nor after the text";
    });
    console.key(keys::Enter);
    editField(screen, text, 16);
    // The blank that was drawn is cut from the text given back.
    EXPECT_EQ(text, "BOLD");
    EXPECT_TRUE(console.scriptDone());
}

TEST(FieldEditor, CursorIsThinInInsertModeAndTallInOverwrite) {
    VirtualConsole console;
    Screen screen(console);
    screen.locate(kRow, kColumn);
    std::string text;
    // Checks and keys are queued in order, so each check sees the cursor as the keys before it
    // left it.
    console.check([&] { EXPECT_EQ(console.cursorShape(), CursorShape::Thin); });
    console.key(keys::Ins);
    console.check([&] { EXPECT_EQ(console.cursorShape(), CursorShape::Tall); });
    console.key('A');
    console.check([&] {
        EXPECT_EQ(console.cursorShape(), CursorShape::Tall);
        EXPECT_EQ(console.cursorColumn(), kColumn + 1);
    });
    console.key(keys::Enter);
    editField(screen, text, 16);
    EXPECT_EQ(screen.cursorShape(), CursorShape::Tall) << "left in the shape of the last mode";

    // Insert mode is on again at the start of every call.
    text.clear();
    // The screen still has the tall cursor from the first call, so a thin one here must have been
    // set by the new call itself.
    console.check([&] { EXPECT_EQ(console.cursorShape(), CursorShape::Thin); }).key(keys::Enter);
    editField(screen, text, 16);
    EXPECT_TRUE(console.scriptDone());
}

TEST(FieldEditor, ShorterMaximumLength) {
    VirtualConsole console;
    Screen screen(console);
    screen.locate(1, 1);
    std::string text;
    // D arrives with the cursor behind the third letter and is refused with a beep. After Home,
    // the X is inserted at the front and pushes C out without a beep, which gives XAB.
    console.text("ABCD").key(keys::Home).text("X").key(keys::Enter);
    editField(screen, text, 3);
    EXPECT_EQ(text, "XAB");
    EXPECT_EQ(console.beeps(), 1) << "only the fourth letter at the maximum beeps";
}

}  // namespace
}  // namespace vc::test

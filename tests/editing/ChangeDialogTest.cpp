// The change dialog on a small name table: every outcome and every refusal, checked on the
// table, on the bytes of CHANGES.LST and ZORBIK.DCT, and on the screen.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "app/RunState.h"
#include "core/ChangeList.h"
#include "editing/ChangeDialog.h"
#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/NameTableBuilder.h"
#include "tests/support/RunRig.h"
#include "tests/support/TempDir.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One table entry as the tests compare it: the text without its trailing blanks, and the use
// count. The defaulted comparison lets EXPECT_EQ compare whole tables at once.
struct Name {
    std::string text;
    std::int32_t count;
    bool operator==(const Name&) const = default;
};

// Google Test prints a Name through this when a comparison fails, so an entry reads as "Clark" 7
// and not as raw bytes.
std::ostream& operator<<(std::ostream& out, const Name& n) { return out << '"' << n.text << "\" " << n.count; }

// The table as the alphabetising phase leaves it: in name order, A-Z folded.
const std::vector<Name> kTable = {
    {"Adams", 3},  // 1
    {"BROWN", 0},  // 2
    {"Brown", 5},  // 3
    {"Clark", 7},  // 4
    {"Evans", 0},  // 5
    {"Name", 0},   // 6
    {"Smith", -4}, // 7, marked
    {"Zed", 2},    // 8
};

// Entry numbers count from 1, as the records in CHANGES.LST do, so entry k is kTable[k - 1]. They
// must follow the order of kTable when an entry is added or moved.
constexpr std::int32_t kAdams = 1, kUpperBrown = 2, kBrown = 3, kClark = 4, kEvans = 5, kName = 6, kSmith = 7,
                       kZed = 8;

// Fills a name up to the 16 columns of the name field: "Clark" gets 11 blanks. The text may not be
// longer than 16, since the unsigned subtraction would wrap round.
std::string padded(const std::string& text) { return text + std::string(16 - text.size(), ' '); }

// A ChangeRecord as it lies in CHANGES.LST.
Bytes change(int oldName, int newName) {
    // Two 16-bit numbers, low byte first, the old name before the new one. A new number of 0
    // stands for a deletion, so change(4, 0) is 04 00 00 00.
    return {static_cast<std::uint8_t>(oldName & 0xFF), static_cast<std::uint8_t>(oldName >> 8),
            static_cast<std::uint8_t>(newName & 0xFF), static_cast<std::uint8_t>(newName >> 8)};
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Google Test builds a new fixture for each test, so every test starts from kTable and an empty
// change list. The usual order in a test is to script the console, open the dialog, then compare
// table, files and screen.
class ChangeDialog : public ::testing::Test, public RunRig {
protected:
    ChangeDialog() {

        // EXPECT and not ASSERT, because a fatal assertion returns from the function, which a
        // constructor does not allow.
        EXPECT_GT(state.names.create(static_cast<std::int32_t>(kTable.size())), 0);
        state.counts.nameCount = static_cast<std::int32_t>(kTable.size());
        for (std::size_t i = 0; i < kTable.size(); ++i) {
            NameEntry entry{};
            setNameField(entry, kTable[i].text);
            entry.useCount = kTable[i].count;
            // Gives entry k the old number 99 + k (Adams 100, Zed 107), which differs from its
            // place in the table, so that table() can notice an entry that has moved.
            entry.oldNumber = static_cast<std::int32_t>(100 + i);
            storeEntry(state.names, static_cast<std::int32_t>(i + 1), entry);
        }

        state.names.searchByName(state.counts.nameCount);

        // Leaves CHANGES.LST present and empty, which is what expectUnchanged() compares with. A
        // test that wants leftovers in the file has to close the list, write the file and open the
        // list again.
        state.changes.open(state.run.fs, state.run.dataDirectory);
    }

    // Opens the dialog on entry k; the console's script must be used up exactly.
    void open(int mode, std::int32_t k) {
        // Returns when the dialog is over, so keys and screen checks must be queued on the console
        // before this call.
        openChangeDialog(state.run, state.names, state.changes, mode, k);
        EXPECT_TRUE(console.scriptDone()) << "the dialog left keys unread";
    }

    // Enter mode with typed text, then Enter.
    void rename(std::int32_t k, const std::string& typed) {
        // This Enter ends the typed field. The Enter passed to open() is something else: the mode,
        // that is, the key that brought up the dialog.
        console.text(typed).key(keys::Enter);
        open(keys::Enter, k);
    }

    // Reads the entries back through the table itself, up to nameCount, and checks on the way that
    // each still has the old number the constructor gave it.
    std::vector<Name> table() {
        std::vector<Name> out;
        for (std::int32_t i = 1; i <= state.counts.nameCount; ++i) {
            const NameEntry entry = state.names.entry(i);
            EXPECT_EQ(entry.oldNumber, 99 + i) << "entries keep their places";
            out.push_back({trimTrailingBlanks(nameField(entry)), entry.useCount});
        }
        return out;
    }

    // The table with some entries changed.
    static std::vector<Name> tableWith(std::initializer_list<std::pair<std::int32_t, Name>> changes) {
        // Starts from kTable and not from the present table, so after several dialogs a test must
        // list every entry that differs by then.
        std::vector<Name> out = kTable;
        for (const auto& [k, name] : changes) out[static_cast<std::size_t>(k - 1)] = name;
        return out;
    }

    // The whole file, including whatever might lie beyond the records that changes.count() covers.
    Bytes changeFile() const { return dir.read("CHANGES.LST"); }
    // A missing dictionary gives a text of its own, so that a file created but left empty does not
    // pass for no file.
    std::string dictionary() const { return dir.exists("ZORBIK.DCT") ? dir.readText("ZORBIK.DCT") : "<none>"; }

    // The file and the count are checked separately, because a record could be written without
    // being counted, or counted without being written.
    void expectUnchanged() {
        EXPECT_EQ(table(), kTable);
        EXPECT_EQ(changeFile(), Bytes{});
        EXPECT_EQ(state.changes.count(), 0);
        EXPECT_EQ(dictionary(), "<none>");
    }

    // The message box of the refusals, on screen while it waits for its key.
    void expectMessageBox(const std::string& title, const std::vector<std::string>& lines) {
        std::size_t width = 23;  // the footer
        for (const std::string& line : lines) width = std::max(width, line.size());
        // The left border is at column 23, the text starts at 25, and a blank and the right border
        // follow the widest line. For a widest line of 36 characters the text ends at column 60
        // and the border is at 62.
        const int right = 23 + static_cast<int>(width) + 3;
        EXPECT_EQ(console.at(21, 23).ch, 218);
        EXPECT_EQ(console.at(21, right).ch, 191);
        EXPECT_EQ(console.at(25, 23).ch, 192);
        EXPECT_EQ(console.at(25, right).ch, 217);
        EXPECT_EQ(console.at(21, 23).fg, 14);
        EXPECT_EQ(console.at(21, 23).bg, 4);
        // From column 23 to the right border is right - 22 columns, both borders included. The
        // title is searched for within the row, so its exact column is left open.
        EXPECT_NE(console.textAt(21, 23, right - 22).find(title), std::string::npos) << console.rowText(21);
        EXPECT_NE(console.textAt(25, 23, right - 22).find("Hit any key to continue"), std::string::npos)
            << console.rowText(25);
        // The box has three text rows, 22 to 24, so lines must hold at least three texts.
        for (int i = 0; i < 3; ++i) {
            const std::string& line = lines[static_cast<std::size_t>(i)];
            EXPECT_EQ(console.textAt(22 + i, 25, static_cast<int>(line.size())), line);
            EXPECT_EQ(console.at(22 + i, 25).fg, 15);
            EXPECT_EQ(console.at(22 + i, 25).bg, 4);
            EXPECT_EQ(console.at(22 + i, 23).ch, 179);
        }
        EXPECT_EQ(console.at(21, 22).ch, ' ') << "the box starts at column 23";
    }

    // Scripts a refusal: the box is checked when it asks for its key, and one key closes it.
    void expectRefusal(const std::string& title, const std::vector<std::string>& lines) {
        // The check runs later, inside open(), when this function has already returned. That is
        // why title and lines are captured by value. Call this after scripting the keys that lead
        // to the refusal and before open().
        console.check([this, title, lines] { expectMessageBox(title, lines); }).key('x');
    }
};

// The texts are compared character by character, so the two blanks after a full stop are part of
// what is expected.
const std::vector<std::string> kSpecialLines = {"Name is a special case in the", "PAF database.  Therefore, you",
                                                "can not change it in anyway."};
const std::vector<std::string> kMarkedReplacementLines = {
    "The replacement name is marked for", "replacement or deletion.  You cannot", "do this with this ZORBIK version."};
const std::vector<std::string> kSlatedLines = {"This name is already slated for", "replacement.  Therefore, you",
                                               "can not delete it on your part"};
const std::vector<std::string> kReminderLines = {"Any name with a zero (0) count", "will be deleted from NAME2.DAT",
                                                 "without any action on your part"};

// --- The window ------------------------------------------------------------------------

TEST_F(ChangeDialog, WindowFrameTextsAndColours) {
    // Queued before the Enter, so it runs while the dialog waits in its empty field and the window
    // is complete.
    console.check([this] {
        for (int c = 25; c <= 55; ++c) {
            for (int r : {10, 15}) {
                // Columns 25 and 55 hold the corners, 218 and 191 in the top row, 192 and 217 in
                // the bottom one; the columns between are the line character 196.
                std::uint8_t expected = c == 25 ? (r == 10 ? 218 : 192) : c == 55 ? (r == 10 ? 191 : 217) : 196;
                EXPECT_EQ(console.at(r, c).ch, expected) << r << "," << c;
                EXPECT_EQ(console.at(r, c).fg, 14);
                EXPECT_EQ(console.at(r, c).bg, 0);
            }
        }
        for (int r = 11; r <= 14; ++r) {
            for (int c : {25, 55}) {
                EXPECT_EQ(console.at(r, c).ch, 179) << r << "," << c;
                EXPECT_EQ(console.at(r, c).fg, 14);
                EXPECT_EQ(console.at(r, c).bg, 0);
            }
            for (int c = 26; c <= 54; ++c) {
                EXPECT_EQ(console.at(r, c).fg, 7) << r << "," << c;
                EXPECT_EQ(console.at(r, c).bg, 1) << r << "," << c;
            }
        }
        // The inside is 29 columns wide, 26 to 54: 11 for the label, 16 for the name and 2 blanks.
        EXPECT_EQ(console.textAt(11, 26, 29), " Old Name: " + padded("Clark") + "  ");
        // The count is set right in seven columns after the colon: six blanks and 7 here, five
        // blanks and -4 for Smith.
        EXPECT_EQ(console.textAt(12, 26, 29), " Number:      7" + std::string(14, ' '));
        EXPECT_EQ(console.textAt(13, 26, 29), std::string(29, ' '));
        EXPECT_EQ(console.textAt(14, 26, 29), " New Name:                   ");
        // Nothing outside the box.
        for (int r = 9; r <= 16; ++r) {
            // A default Cell is one nothing was drawn on, so a border or fill one column too wide
            // shows up here.
            EXPECT_EQ(console.at(r, 24), Cell{}) << r;
            EXPECT_EQ(console.at(r, 56), Cell{}) << r;
        }
        for (int c = 24; c <= 56; ++c) {
            EXPECT_EQ(console.at(9, c), Cell{});
            EXPECT_EQ(console.at(16, c), Cell{});
        }
        // The field editor waits at the field, with the insert cursor.
        EXPECT_EQ(console.cursorRow(), 14);
        // The field begins after the 11 columns of its label: 26 + 11 = 37.
        EXPECT_EQ(console.cursorColumn(), 37);
        EXPECT_EQ(console.cursorShape(), CursorShape::Thin);
    });
    console.key(keys::Enter);
    open(keys::Enter, kClark);
}

TEST_F(ChangeDialog, NegativeCountShowsItsSign) {
    console.check([this] { EXPECT_EQ(console.textAt(12, 27, 14), "Number:     -4"); }).key(keys::Enter);
    open(keys::Enter, kSmith);
}

TEST_F(ChangeDialog, TypedTextIsEchoedInTheField) {
    console.text("Zorro").check([this] {
        EXPECT_EQ(console.textAt(14, 37, 6), "Zorro ");
        EXPECT_EQ(console.at(14, 37).fg, 7);
        EXPECT_EQ(console.at(14, 37).bg, 1);
        // Five characters typed from column 37 leave the cursor at 42.
        EXPECT_EQ(console.cursorColumn(), 42);
    });
    console.key(keys::Enter);
    open(keys::Enter, kZed);
}

// --- Enter mode ------------------------------------------------------------------------

TEST_F(ChangeDialog, EnterOnAnEmptyFieldChangesNothing) {
    console.key(keys::Enter);
    open(keys::Enter, kClark);
    expectUnchanged();
}

TEST_F(ChangeDialog, BlanksOnlyChangeNothing) {
    rename(kClark, "   ");
    expectUnchanged();
}

// Esc only beeps, and the dialog goes on reading. The Enter after it is needed to end the dialog.
TEST_F(ChangeDialog, EscDoesNotLeaveTheField) {
    console.key(keys::Esc).key(keys::Enter);
    open(keys::Enter, kClark);
    EXPECT_EQ(console.beeps(), 1);
    expectUnchanged();
}

// Text equal to the old name but for letter case is stored at once. It makes no change record and
// leaves the count at 7, but the spelling is appended to the dictionary after the lines already
// there.
TEST_F(ChangeDialog, OldNameInAnotherCaseIsACaseChange) {
    dir.writeText("ZORBIK.DCT", "McDonald\r\n");
    rename(kClark, "CLARK");
    EXPECT_EQ(table(), tableWith({{kClark, {"CLARK", 7}}}));
    EXPECT_EQ(changeFile(), Bytes{});
    EXPECT_EQ(state.changes.count(), 0);
    EXPECT_EQ(dictionary(), "McDonald\r\nCLARK\r\n") << "one line appended";
}

TEST_F(ChangeDialog, OldNameRetypedUnchangedStillAddsADictionaryLine) {
    rename(kClark, "Clark");
    rename(kClark, "clark");
    EXPECT_EQ(table(), tableWith({{kClark, {"clark", 7}}}));
    EXPECT_EQ(changeFile(), Bytes{});
    EXPECT_EQ(dictionary(), "Clark\r\nclark\r\n");
}

// The typed text is compared with the highlighted name before any other entry is looked up. So
// BROWN typed over entry 3 changes its letters and does not make entry 2 its replacement.
TEST_F(ChangeDialog, CaseDuplicatesCannotBeMerged) {
    // Typing the other one's text is only a change of letter case, from either side.
    rename(kBrown, "BROWN");
    EXPECT_EQ(table(), tableWith({{kBrown, {"BROWN", 5}}}));
    rename(kUpperBrown, "Brown");
    EXPECT_EQ(table(), tableWith({{kBrown, {"BROWN", 5}}, {kUpperBrown, {"Brown", 0}}}));
    EXPECT_EQ(changeFile(), Bytes{});
    EXPECT_EQ(dictionary(), "BROWN\r\nBrown\r\n");
}

TEST_F(ChangeDialog, TextNotInTheTableRenamesInPlace) {
    rename(kZed, "Zedekiah");
    EXPECT_EQ(table(), tableWith({{kZed, {"Zedekiah", 2}}}));
    EXPECT_EQ(changeFile(), Bytes{});
    EXPECT_EQ(state.changes.count(), 0);
    EXPECT_EQ(dictionary(), "<none>");
}

// The text has 17 characters: the field takes 16, and the last one, q, gives the single beep.
TEST_F(ChangeDialog, RenameKeepsSixteenCharacters) {
    rename(kAdams, "Abcdefghijklmnopq");
    EXPECT_EQ(console.beeps(), 1);
    EXPECT_EQ(table(), tableWith({{kAdams, {"Abcdefghijklmnop", 3}}}));
}

// The replaced name keeps its text and its count is negated, 3 to -3, as the mark. The record
// carries the numbers 1 and 4, and the entry found stays Clark although "clark" was typed.
TEST_F(ChangeDialog, ReplacementByAUsedName) {
    rename(kAdams, "clark");
    EXPECT_EQ(table(), tableWith({{kAdams, {"Adams", -3}}}));
    EXPECT_EQ(changeFile(), change(kAdams, kClark));
    EXPECT_EQ(state.changes.count(), 1);
    EXPECT_EQ(dictionary(), "<none>");
}

// A replacement with count 0 is raised to 1, because names with a zero count are deleted from
// NAME2.DAT, as the reminder box says. It also keeps its own letter case.
TEST_F(ChangeDialog, ReplacementByACountZeroNameRaisesItToOne) {
    rename(kAdams, "EVANS");
    EXPECT_EQ(table(), tableWith({{kAdams, {"Adams", -3}}, {kEvans, {"Evans", 1}}}));
    EXPECT_EQ(changeFile(), change(kAdams, kEvans));
}

// Negating 0 gives 0, so the count cannot show that Evans is replaced. The record is the only
// trace, which the cases of OwnChangeCase build on.
TEST_F(ChangeDialog, ReplacingACountZeroNameRecordsItAndItStaysZero) {
    rename(kEvans, "Zed");
    EXPECT_EQ(table(), tableWith({}));
    EXPECT_EQ(changeFile(), change(kEvans, kZed));
    EXPECT_EQ(state.changes.count(), 1);
}

TEST_F(ChangeDialog, CaseDuplicateFoundFirstIsTheReplacement) {
    // Both BROWN and Brown match "brown"; the lower index wins.
    rename(kZed, "brown");
    EXPECT_EQ(table(), tableWith({{kZed, {"Zed", -2}}, {kUpperBrown, {"BROWN", 1}}}));
    EXPECT_EQ(changeFile(), change(kZed, kUpperBrown));
}

TEST_F(ChangeDialog, ReplacementByAMarkedNameIsRefused) {
    console.text("SMITH").key(keys::Enter);
    expectRefusal("Sorry", kMarkedReplacementLines);
    open(keys::Enter, kAdams);
    expectUnchanged();
}

// A name already marked can still be replaced. Its count stays at -7, not negated back to 7, and
// the new record goes after the deletion.
TEST_F(ChangeDialog, AMarkedNameGetsASecondRecord) {
    open(keys::CtrlF10, kClark);
    rename(kClark, "Zed");
    EXPECT_EQ(table(), tableWith({{kClark, {"Clark", -7}}}));
    EXPECT_EQ(changeFile(), concat({change(kClark, 0), change(kClark, kZed)}));
    EXPECT_EQ(state.changes.count(), 2);
}

TEST_F(ChangeDialog, AReplacementCanBeMarkedLater) {
    // No chain is refused here: the rewrite follows it.
    rename(kAdams, "Clark");
    open(keys::CtrlF10, kClark);
    EXPECT_EQ(table(), tableWith({{kAdams, {"Adams", -3}}, {kClark, {"Clark", -7}}}));
    EXPECT_EQ(changeFile(), concat({change(kAdams, kClark), change(kClark, 0)}));
}

// The list is closed while the file is written from outside. Opening it again drops the three old
// records, so the file ends up with the four bytes of the new one.
TEST_F(ChangeDialog, RecordsGoAfterChangeCountOverLeftovers) {
    state.changes.close();
    dir.write("CHANGES.LST", concat({change(9, 9), change(9, 9), change(9, 9)}));
    state.changes.open(state.run.fs, state.run.dataDirectory);
    rename(kAdams, "Zed");
    EXPECT_EQ(changeFile(), concat({change(kAdams, kZed)})) << "the leftovers went with the file they were in";
}

// A name with a change of its own counts as marked whatever its count, so it cannot become a
// replacement: a name of count 0 keeps its count when it is replaced, and the review gives a
// name its count back when one of its two changes is withdrawn.
struct OwnChangeCase {
    // Also becomes the test's name, so it may hold letters, digits and blanks only and must differ
    // from case to case.
    const char* what;
    std::vector<std::pair<std::int32_t, std::string>> earlier;  // dialogs before; "" is Ctrl-F10
    // Records are numbered from 1 in the order they were made.
    std::int32_t withdrawn;  // the record the review withdraws, 0 for none
    Bytes leftovers;         // CHANGES.LST as an earlier run left it
    std::string typed;       // then typed over Adams
    // The entry the typed text should find. It is read only when the case is not refused.
    std::int32_t replacement;
    bool refused;
};

// The second case shows why the sign is not enough. Clark goes from 7 to -7 with the deletion and
// stays there with the replacement by Zed. Withdrawing record 1 turns the count back to 7, yet
// record 2 stands, so Clark must still be refused.
const OwnChangeCase kOwnChangeCases[] = {
    {"count 0 name replaced earlier", {{kEvans, "Zed"}}, 0, {}, "evans", kEvans, true},
    {"used name whose second change stands", {{kClark, ""}, {kClark, "Zed"}}, 1, {}, "Clark", kClark, true},
    {"count 0 name whose only change is withdrawn", {{kEvans, "Zed"}}, 1, {}, "Evans", kEvans, false},
    {"name that is only a replacement", {{kZed, "Clark"}}, 0, {}, "Clark", kClark, false},
    {"leftover record beyond the count", {}, 0, concat({change(kEvans, kZed), change(kEvans, kZed)}), "Evans", kEvans,
     false},
};

class ReplacementWithAChange : public ChangeDialog, public ::testing::WithParamInterface<OwnChangeCase> {};
// Lets Google Test show a case by its description instead of dumping its bytes.
void PrintTo(const OwnChangeCase& c, std::ostream* out) { *out << c.what; }

// Builds up the earlier state in order: leftovers, dialogs, withdrawal. It then notes what stands,
// types the name over Adams and compares with what was noted, not with kTable.
TEST_P(ReplacementWithAChange, IsRefusedLikeAMarkedName) {
    const OwnChangeCase& c = GetParam();
    if (!c.leftovers.empty()) {
        state.changes.close();
        dir.write("CHANGES.LST", c.leftovers);
        state.changes.open(state.run.fs, state.run.dataDirectory);
    }
    for (const auto& [k, typed] : c.earlier) {
        if (typed.empty())
            open(keys::CtrlF10, k);
        else
            rename(k, typed);
    }
    if (c.withdrawn != 0) {  // as the review does it
        // The old name is read before the record is withdrawn, since the number is needed to
        // restore its count.
        const std::int32_t old = state.changes.record(c.withdrawn).oldName;
        NameEntry entry = state.names.entry(old);
        // Only a marked count is turned round; the 0 of Evans stays 0.
        if (entry.useCount < 0) entry.useCount = -entry.useCount;
        storeEntry(state.names, old, entry);
        state.changes.withdraw(c.withdrawn);
    }
    const std::vector<Name> before = table();
    const Bytes recorded = changeFile();
    const std::int32_t count = state.changes.count();

    console.text(c.typed).key(keys::Enter);
    // Queued after the Enter, because the box appears only once the typed name has been looked up.
    if (c.refused) expectRefusal("Sorry", kMarkedReplacementLines);
    open(keys::Enter, kAdams);

    if (c.refused) {
        EXPECT_EQ(table(), before);
        EXPECT_EQ(changeFile(), recorded);
        EXPECT_EQ(state.changes.count(), count);
    } else {
        std::vector<Name> after = before;
        after[kAdams - 1].count = -3;
        Name& replacement = after[static_cast<std::size_t>(c.replacement - 1)];
        // Evans goes from 0 to 1, while Clark keeps its 7.
        replacement.count = std::max(replacement.count, 1);
        EXPECT_EQ(table(), after);
        EXPECT_EQ(state.changes.count(), count + 1);
        Bytes file = changeFile();
        // Stops the test before the iterators below could run past the end of a file that is too
        // short.
        ASSERT_GE(file.size(), static_cast<std::size_t>(4 * (count + 1)));
        // A record has four bytes, so the new one starts at 4 * count: byte 0 with no earlier
        // record, byte 4 after one. Only these four bytes are compared.
        EXPECT_EQ(Bytes(file.begin() + 4 * count, file.begin() + 4 * (count + 1)), change(kAdams, c.replacement));
    }
    EXPECT_EQ(dictionary(), "<none>");
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplacementWithAChange, ::testing::ValuesIn(kOwnChangeCases),
                         [](const auto& p) {
                             std::string name;
                             // Google Test does not accept blanks in test names, so "count 0 name
                             // replaced earlier" becomes count_0_name_replaced_earlier.
                             for (const char* c = p.param.what; *c != 0; ++c) name.push_back(*c == ' ' ? '_' : *c);
                             return name;
                         });

// --- Ctrl-F10 mode ---------------------------------------------------------------------

TEST_F(ChangeDialog, DeletionOfAUsedName) {
    open(keys::CtrlF10, kClark);
    EXPECT_EQ(table(), tableWith({{kClark, {"Clark", -7}}}));
    // Written out byte by byte, so the layout is also checked without the help of change().
    EXPECT_EQ(changeFile(), (Bytes{0x04, 0x00, 0x00, 0x00}));
    EXPECT_EQ(state.changes.count(), 1);
    EXPECT_EQ(dictionary(), "<none>");
}

// No key is scripted. The window is still on the screen after the dialog has returned, and shows 7
// although the table already holds -7.
TEST_F(ChangeDialog, DeletionShowsTheWindowWithoutWaiting) {
    open(keys::CtrlF10, kClark);
    EXPECT_EQ(console.textAt(11, 27, 26), "Old Name: " + padded("Clark"));
    EXPECT_EQ(console.textAt(12, 27, 14), "Number:      7") << "the count shown is the one before";
    EXPECT_EQ(console.at(10, 25).ch, 218);
}

TEST_F(ChangeDialog, DeletionOfAMarkedNameIsRefused) {
    expectRefusal("Sorry", kSlatedLines);
    open(keys::CtrlF10, kSmith);
    expectUnchanged();
}

TEST_F(ChangeDialog, DeletionOfACountZeroNameOnlyReminds) {
    // This check and the one expectRefusal() adds are both queued ahead of the same key, so they
    // look at the same screen.
    console.check([this] {
        EXPECT_EQ(console.at(10, 25).ch, 218) << "the window is drawn under the box";
        EXPECT_EQ(console.textAt(12, 27, 14), "Number:      0");
        EXPECT_EQ(console.cursorShape(), CursorShape::Hidden);
    });
    expectRefusal("Reminder", kReminderLines);
    open(keys::CtrlF10, kEvans);
    expectUnchanged();
}

// --- The special name ------------------------------------------------------------------

TEST_F(ChangeDialog, SpecialNameIsRefusedInBothModes) {
    // One fixture serves both modes, which works because a refusal leaves the table, the files and
    // the count as they were.
    for (int mode : {keys::Enter, keys::CtrlF10}) {
        console.check([this] { EXPECT_EQ(console.at(10, 25), Cell{}) << "no dialog window"; });
        expectRefusal("Sorry", kSpecialLines);
        open(mode, kName);
        expectUnchanged();
    }
}

TEST_F(ChangeDialog, SpecialNameInAnyCaseAndWithBlanks) {
    // The new entry has old number 0, which table() would report as a moved entry, so this test
    // looks at the change file alone.
    NameEntry entry{};
    setNameField(entry, "nAmE");
    entry.useCount = 9;
    storeEntry(state.names, kName, entry);
    expectRefusal("Sorry", kSpecialLines);
    open(keys::CtrlF10, kName);
    EXPECT_EQ(changeFile(), Bytes{});
}

TEST_F(ChangeDialog, TypingTheSpecialNameOverAnotherIsAReplacement) {
    // Only the highlighted name is protected; "Name" as the new text is found like any other.
    rename(kZed, "NAME");
    // Name is treated like any other replacement with count 0: it is raised to 1, and Zed is
    // marked with -2.
    EXPECT_EQ(table(), tableWith({{kZed, {"Zed", -2}}, {kName, {"Name", 1}}}));
    EXPECT_EQ(changeFile(), change(kZed, kName));
}

}  // namespace
}  // namespace vc::test

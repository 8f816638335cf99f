// Terminal keys as DOS codes: the sequences xterm, VTE, rxvt, tmux, screen and the Linux
// console send, terminfo's function key numbers, control-key stand-ins and typed characters.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/TerminalKeys.h"
#include "platform/KeyCodes.h"

namespace vc {
namespace {

// Checks the ways terminal input becomes a DOS key code: a table of escape sequences, terminfo
// function key numbers, and single characters, including the control keys that stand in for
// others. The sequence table is searched here by its complete byte string, with -1 for one that is
// not listed, while the conversion functions answer 0 for input that gives no key. The tests check
// chosen entries by value and the two tables as a whole for clashes.
int codeOfSequence(std::string_view bytes) {
    for (const KeySequence& sequence : terminalKeySequences())
        if (sequence.bytes == bytes) return sequence.code;
    return -1;
}

TEST(TerminalKeys, SequencesTerminalsSendArriveAsTheirCodes) {
    struct Case {
        std::string_view bytes;
        int code;
    };
    // One key may have several spellings. Alt+F5 comes as F5's "\x1b[15~" with the modifier 3
    // inside it, or as the same bytes with one more escape in front; all must end in one code.
    const Case cases[] = {
        {"\x1bOP", keys::F1},           {"\x1b[11~", keys::F1},         {"\x1b[[A", keys::F1},
        {"\x1b[21;5~", keys::CtrlF10},  {"\x1b[21^", keys::CtrlF10},    {"\x1b[15;3~", keys::AltF5},
        {"\x1b\x1b[15~", keys::AltF5},  {"\x1b\x1b[[E", keys::AltF5},   {"\x1b[1;5D", keys::CtrlLeft},
        {"\x1b[1;5C", keys::CtrlRight}, {"\x1bOd", keys::CtrlLeft},     {"\x1bOc", keys::CtrlRight},
        {"\x1b[A", keys::Up},           {"\x1bOA", keys::Up},           {"\x1b[B", keys::Down},
        {"\x1bOB", keys::Down},         {"\x1b[D", keys::Left},         {"\x1bOD", keys::Left},
        {"\x1b[C", keys::Right},        {"\x1bOC", keys::Right},        {"\x1b[H", keys::Home},
        {"\x1bOH", keys::Home},         {"\x1b[1~", keys::Home},        {"\x1b[7~", keys::Home},
        {"\x1b[F", keys::End},          {"\x1bOF", keys::End},          {"\x1b[4~", keys::End},
        {"\x1b[8~", keys::End},         {"\x1b[5~", keys::PageUp},      {"\x1b[6~", keys::PageDown},
        {"\x1b[2~", keys::Ins},         {"\x1b[3~", keys::Del},         {"\x1b[15~", keys::F5},
        {"\x1bOM", keys::Enter},        {"\x1bOq", '1'},
    };
    for (const Case& c : cases) EXPECT_EQ(codeOfSequence(c.bytes), c.code) << testing::PrintToString(std::string(c.bytes));
}

TEST(TerminalKeys, SequencesAreEscapeSequencesThatNeverShadowEachOther) {
    auto sequences = terminalKeySequences();
    std::set<std::string_view> seen;
    for (const KeySequence& sequence : sequences) {
        std::string shown = testing::PrintToString(std::string(sequence.bytes));
        // A lone escape byte is what the Esc key itself sends, so a sequence needs at least one
        // byte after it.
        EXPECT_GE(sequence.bytes.size(), 2u) << shown;
        EXPECT_EQ(sequence.bytes[0], '\x1b') << shown;
        EXPECT_TRUE(seen.insert(sequence.bytes).second) << "listed twice: " << shown;
        EXPECT_NE(sequence.code, 0) << shown;
        // A sequence that is the start of another would make curses wait on every press.
        for (const KeySequence& other : sequences)
            if (other.bytes.size() > sequence.bytes.size()) {
                // Only longer sequences are compared: two of equal length that begin alike are
                // identical, and the set above already catches those.
                EXPECT_FALSE(other.bytes.starts_with(sequence.bytes)) << shown;
            }
    }
}

TEST(TerminalKeys, FunctionKeysByTheirTerminfoNumbers) {
    struct Case {
        int n;
        int code;
    };
    // The numbers run in blocks of twelve: 1 to 12 plain, 13 to 24 Shift, 25 to 36 Ctrl, 49 to 60
    // Alt. So 34 is 24 + 10, Ctrl+F10, and 53 is 48 + 5, Alt+F5. The block from 37 to 48 has no
    // DOS form and gives 0, as do 0 and 61 just outside the range. A code is the scan code times
    // 256.
    const Case cases[] = {
        {1, keys::F1},  {5, keys::F5},        {10, keys::F10},    {11, 0x8500},       {12, 0x8600},
        {13, 0x5400},   {22, 0x5D00},         {24, 0x8800},       {25, 0x5E00},       {34, keys::CtrlF10},
        {36, 0x8A00},   {37, 0},              {48, 0},            {49, 0x6800},       {53, keys::AltF5},
        {60, 0x8C00},   {0, 0},               {61, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(dosFunctionKey(c.n), c.code) << "F" << c.n;
}

TEST(TerminalKeys, TypedCharacters) {
    struct Case {
        char32_t typed;
        int code;
    };
    // Printable characters become their code page 437 byte, as é gives 130. The smiley and the
    // house have glyphs there too, at 1 and 127, but those values are taken by Ctrl-A and the
    // Backspace character, so they give 0 like characters the code page lacks.
    const Case cases[] = {
        {U'a', 'a'},          {U'Z', 'Z'},          {U' ', ' '},         {U'~', '~'},
        {U'é', 130},          {U'Ü', 154},          {U'ß', 225},         {U'▓', 178},
        {U'\u00A0', 255},     {127, keys::Backspace}, {8, keys::Backspace}, {U'\r', keys::Enter},
        {U'\n', keys::Enter}, {27, keys::Esc},      {9, keys::Tab},      {1, 1},
        {4, keys::CtrlF10},   {24, keys::AltF5},    {2, keys::CtrlLeft}, {6, keys::CtrlRight},
        {U'☺', 0},            {U'⌂', 0},            {U'€', 0},           {U'中', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dosKeyFromCharacter(c.typed), c.code) << "U+" << std::hex << static_cast<unsigned>(c.typed);
}

TEST(TerminalKeys, StandInsCoverTheKeysSomeTerminalsCannotSend) {
    std::set<int> codes;
    std::set<char> letters;
    for (const ControlStandIn& standIn : controlStandIns()) {
        codes.insert(standIn.code);
        // A control byte can carry only one meaning, so no letter may appear twice. Codes are
        // merely collected, so two letters could share one.
        EXPECT_TRUE(letters.insert(standIn.letter).second) << standIn.letter;
        // Ctrl-H, Ctrl-I, Ctrl-J, Ctrl-M and Ctrl-[ are Backspace, Tab, Enter and Esc; Ctrl-C,
        // Ctrl-Z, Ctrl-\, Ctrl-S and Ctrl-Q belong to the terminal; Ctrl-L redraws.
        EXPECT_EQ(std::string("HIJMCZSQL").find(standIn.letter), std::string::npos) << standIn.letter;
        // Ctrl with a letter sends the letter's value less 64, the value of '@': 'D' is 68 and
        // arrives as 4, which must give the code listed for it.
        EXPECT_EQ(dosKeyFromCharacter(static_cast<char32_t>(standIn.letter - '@')), standIn.code);
    }
    EXPECT_EQ(codes, (std::set<int>{keys::CtrlF10, keys::AltF5, keys::CtrlLeft, keys::CtrlRight}));
}

}  // namespace
}  // namespace vc

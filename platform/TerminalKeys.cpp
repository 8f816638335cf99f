// The key sequence table, the function key numbering and the typed-character decoding.
#include "platform/TerminalKeys.h"

#include "platform/Cp437.h"
#include "platform/KeyCodes.h"

namespace vc {

namespace {

constexpr KeySequence kSequences[] = {
    // F1: xterm, VTE, tmux and screen; VT220 and rxvt; the Linux console.
    {"\x1bOP", keys::F1},
    {"\x1b[11~", keys::F1},
    {"\x1b[[A", keys::F1},
    {"\x1b[15~", keys::F5},
    {"\x1b[[E", keys::F5},
    {"\x1b[21~", keys::F10},
    // Ctrl+F10: xterm style, rxvt.
    {"\x1b[21;5~", keys::CtrlF10},
    {"\x1b[21^", keys::CtrlF10},
    // Alt+F5: xterm style, then F5 after Esc (rxvt, and terminals whose Alt sends Esc).
    {"\x1b[15;3~", keys::AltF5},
    {"\x1b\x1b[15~", keys::AltF5},
    {"\x1b\x1b[[E", keys::AltF5},
    // Arrows in normal and application cursor mode.
    {"\x1b[A", keys::Up},
    {"\x1bOA", keys::Up},
    {"\x1b[B", keys::Down},
    {"\x1bOB", keys::Down},
    {"\x1b[C", keys::Right},
    {"\x1bOC", keys::Right},
    {"\x1b[D", keys::Left},
    {"\x1bOD", keys::Left},
    // Ctrl+Left and Ctrl+Right: xterm style, rxvt, older xterm.
    {"\x1b[1;5D", keys::CtrlLeft},
    {"\x1bOd", keys::CtrlLeft},
    {"\x1b[5D", keys::CtrlLeft},
    {"\x1b[1;5C", keys::CtrlRight},
    {"\x1bOc", keys::CtrlRight},
    {"\x1b[5C", keys::CtrlRight},
    // The editing block.
    {"\x1b[H", keys::Home},
    {"\x1bOH", keys::Home},
    {"\x1b[1~", keys::Home},
    {"\x1b[7~", keys::Home},
    {"\x1b[F", keys::End},
    {"\x1bOF", keys::End},
    {"\x1b[4~", keys::End},
    {"\x1b[8~", keys::End},
    {"\x1b[5~", keys::PageUp},
    {"\x1b[6~", keys::PageDown},
    {"\x1b[2~", keys::Ins},
    {"\x1b[3~", keys::Del},
    // The numeric keypad in application mode.
    {"\x1bOM", keys::Enter},
    {"\x1bOp", '0'},
    {"\x1bOq", '1'},
    {"\x1bOr", '2'},
    {"\x1bOs", '3'},
    {"\x1bOt", '4'},
    {"\x1bOu", '5'},
    {"\x1bOv", '6'},
    {"\x1bOw", '7'},
    {"\x1bOx", '8'},
    {"\x1bOy", '9'},
    {"\x1bOn", '.'},
    {"\x1bOk", '+'},
    {"\x1bOm", '-'},
    {"\x1bOj", '*'},
    {"\x1bOo", '/'},
};

constexpr ControlStandIn kStandIns[] = {
    {'D', keys::CtrlF10, "Ctrl+F10"},
    {'X', keys::AltF5, "Alt+F5"},
    {'B', keys::CtrlLeft, "Ctrl+Left"},
    {'F', keys::CtrlRight, "Ctrl+Right"},
};

constexpr int extended(int scanCode) { return scanCode * 256; }

}  // namespace

std::span<const KeySequence> terminalKeySequences() { return kSequences; }

std::span<const ControlStandIn> controlStandIns() { return kStandIns; }

int dosFunctionKey(int n) {
    if (n >= 1 && n <= 10) return extended(0x3A + n);    // F1-F10
    if (n == 11 || n == 12) return extended(0x85 + n - 11);
    if (n >= 13 && n <= 22) return extended(0x54 + n - 13);  // Shift
    if (n == 23 || n == 24) return extended(0x87 + n - 23);
    if (n >= 25 && n <= 34) return extended(0x5E + n - 25);  // Ctrl
    if (n == 35 || n == 36) return extended(0x89 + n - 35);
    if (n >= 49 && n <= 58) return extended(0x68 + n - 49);  // Alt
    if (n == 59 || n == 60) return extended(0x8B + n - 59);
    return 0;
}

int dosKeyFromCharacter(char32_t character) {
    if (character == 127) return keys::Backspace;
    if (character == '\n') return keys::Enter;
    if (character >= 1 && character < 32) {
        for (const ControlStandIn& standIn : kStandIns)
            if (character == static_cast<char32_t>(standIn.letter - '@')) return standIn.code;
        return static_cast<int>(character);
    }
    int byte = cp437FromUnicode(character);
    // The glyphs of the control codes are not typed keys.
    if (byte < 32 || byte == 127) return 0;
    return byte;
}

}  // namespace vc

// Terminal keys as DOS key codes: the escape sequences that xterm, VTE, rxvt, tmux, screen
// and the Linux console send, the function keys terminfo numbers, the control-key stand-ins
// for keys some terminals cannot send, and typed characters back in code page 437.
#pragma once

#include <span>
#include <string_view>

namespace vc {

struct KeySequence {
    std::string_view bytes;
    int code;  // the DOS key code it stands for
};

// Every sequence the terminal backend registers, whether or not terminfo knows it.
std::span<const KeySequence> terminalKeySequences();

// A control key that stands in for a key that some terminals cannot send.
struct ControlStandIn {
    char letter;            // Ctrl + this letter
    int code;               // the DOS key code it gives
    std::string_view name;  // the key it stands in for, as the help names it
};

std::span<const ControlStandIn> controlStandIns();

// The DOS code of terminfo's function key n (1-12 plain, 13-24 Shift, 25-36 Ctrl, 49-60 Alt),
// 0 for the ones that have none.
int dosFunctionKey(int n);

// The DOS code of a typed character: printable characters as their code page 437 byte,
// control keys as themselves (Backspace 127 becomes 8, line feed 13) or as the key they stand
// in for; 0 for a character code page 437 does not have.
int dosKeyFromCharacter(char32_t character);

}  // namespace vc

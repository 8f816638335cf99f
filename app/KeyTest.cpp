// runKeyTest: the stand-ins first, then one line per key, "key <n>: 0x<code>  <name>", until
// Esc comes twice in a row.
#include "app/KeyTest.h"

#include <cstdio>
#include <string>

#include "app/ProgramEnd.h"
#include "platform/KeyCodes.h"
#include "platform/KeyNames.h"
#include "platform/TerminalKeys.h"
#include "screen/Screen.h"

namespace vc {

namespace {

// The control key that gives the same code, if there is one.
const ControlStandIn* standInFor(int code) {
    for (const ControlStandIn& standIn : controlStandIns())
        if (standIn.code == code) return &standIn;
    return nullptr;
}

}  // namespace

void runKeyTest(Console& console) {
    Screen screen(console);
    screen.color(7, 0);
    screen.clear();
    screen.printLine("Key test: every key shows its code and its name. Esc twice in a row ends it.");
    for (const ControlStandIn& standIn : controlStandIns())
        screen.printLine("  Ctrl-" + std::string(1, standIn.letter) + " gives " + keyName(standIn.code));
    int escapes = 0;
    for (int count = 1; escapes < 2; ++count) {
        int key = screen.waitKey();
        escapes = key == keys::Esc ? escapes + 1 : 0;
        char line[32];
        std::snprintf(line, sizeof line, "key %d: 0x%04X  ", count, static_cast<unsigned>(key));
        std::string text = line + keyName(key);
        if (const ControlStandIn* standIn = standInFor(key)) text += std::string(" (or Ctrl-") + standIn->letter + ")";
        screen.printLine(text);
    }
    screen.clear();
    endProgram(0);
}

}  // namespace vc

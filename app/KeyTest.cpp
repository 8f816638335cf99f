// runKeyTest: one line per key, "key <n>: 0x<code>", until Esc comes twice in a row.
#include "app/KeyTest.h"

#include <cstdio>

#include "platform/ProgramEnd.h"
#include "platform/KeyCodes.h"
#include "screen/Screen.h"

namespace vc {

void runKeyTest(Console& console) {
    Screen screen(console);
    screen.color(7, 0);
    screen.clear();
    screen.printLine("Key test: every key shows its code. Esc twice in a row ends the test.");
    int escapes = 0;
    for (int count = 1; escapes < 2; ++count) {
        int key = screen.waitKey();
        escapes = key == keys::Esc ? escapes + 1 : 0;
        char line[32];
        std::snprintf(line, sizeof line, "key %d: 0x%04X", count, static_cast<unsigned>(key));
        screen.printLine(line);
    }
    screen.clear();
    endProgram(0);
}

}  // namespace vc

// The environment's NO_COLOR and ESCDELAY, read as other terminal programs read them.
#include "platform/terminal/TerminalEnvironment.h"

#include <cstring>

namespace vc {

bool coloursRefused(const char* noColor) { return noColor && *noColor; }

int escapeDelayMs(const char* escDelay) {
    if (!escDelay || !*escDelay || std::strlen(escDelay) > 5) return kDefaultEscapeDelayMs;
    int ms = 0;
    for (const char* c = escDelay; *c; ++c) {
        if (*c < '0' || *c > '9') return kDefaultEscapeDelayMs;
        ms = ms * 10 + (*c - '0');
    }
    return ms;
}

}  // namespace vc

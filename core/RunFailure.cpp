// RunFailure::text: the failure as a tool says it.
#include "core/RunFailure.h"

namespace vc {

std::string RunFailure::text() const {
    if (!message.empty()) return message;
    std::string joined;
    for (const std::string& line : lines) {
        if (line.empty() || line == "Hit any key to continue.") continue;
        joined += (joined.empty() ? "" : " ") + line;
    }
    return joined;
}

}  // namespace vc

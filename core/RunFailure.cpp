// RunFailure::text: the failure as a tool says it; and the failure of a sort of the name table.
#include "core/RunFailure.h"

#include "store/SortFailure.h"

namespace vc {

std::string RunFailure::text() const {
    if (!message.empty()) return message;
    std::string joined;
    for (const std::string& line : lines) {
        if (line.empty() || line == kHitAnyKeyLine) continue;
        joined += (joined.empty() ? "" : " ") + line;
    }
    return joined;
}

RunFailure sortFailure(std::int16_t code, RunFailure::Show show) {
    return RunFailure{1, show, {std::string(sortFailureMessage(code)), "", std::string(kHitAnyKeyLine)}, true, {}, false};
}

}  // namespace vc

// followChanges: every chain of replacements walked once; a walk stops at a name already
// resolved and hands its result back.
#include "core/ChangeMapping.h"

#include <cstddef>

#include "core/ChangeList.h"

namespace vc {

std::vector<std::int32_t> followChanges(const std::vector<std::int32_t>& target,
                                        const std::vector<std::int32_t>& assigned) {
    const std::size_t size = target.size();
    std::vector<std::int32_t> resolved(assigned.begin(), assigned.begin() + static_cast<std::ptrdiff_t>(size));
    enum class Walk : std::uint8_t { Open, OnPath, Done };
    std::vector<Walk> walk(size, Walk::Open);
    std::vector<std::int32_t> path;
    for (std::size_t k = 1; k < size; ++k) {
        if (target[k] == ChangeList::kNoChange || walk[k] == Walk::Done) continue;
        path.clear();
        auto current = static_cast<std::int32_t>(k);
        std::int32_t result = 0;
        while (true) {
            const auto at = static_cast<std::size_t>(current);
            if (walk[at] == Walk::Done) { result = resolved[at]; break; }
            if (walk[at] == Walk::OnPath) { result = 0; break; }  // a cycle
            if (target[at] == ChangeList::kNoChange) { result = assigned[at]; break; }  // the end of the chain
            walk[at] = Walk::OnPath;
            path.push_back(current);
            current = target[at];
            if (current == 0) { result = 0; break; }  // a deletion
        }
        for (std::int32_t name : path) {
            walk[static_cast<std::size_t>(name)] = Walk::Done;
            resolved[static_cast<std::size_t>(name)] = result;
        }
    }
    return resolved;
}

}  // namespace vc

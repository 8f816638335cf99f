// editDistance: three rows of the dynamic programme, and an early end once every entry of a
// row is beyond the limit.
#include "similar/EditDistance.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vc {

int editDistance(std::string_view a, std::string_view b, int limit) {
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit) return limit + 1;
    constexpr int kMax = 64;
    if (m >= kMax) return limit + 1;  // names are far shorter; no row of this length is kept
    std::array<int, kMax> twoBack{}, previous{}, current{};
    for (int j = 0; j <= m; ++j) previous[static_cast<std::size_t>(j)] = j;
    for (int i = 1; i <= n; ++i) {
        current[0] = i;
        int best = current[0];
        for (int j = 1; j <= m; ++j) {
            const std::size_t J = static_cast<std::size_t>(j);
            const int cost = a[static_cast<std::size_t>(i - 1)] == b[J - 1] ? 0 : 1;
            int d = std::min({previous[J] + 1, current[J - 1] + 1, previous[J - 1] + cost});
            if (i > 1 && j > 1 && a[static_cast<std::size_t>(i - 1)] == b[J - 2] &&
                a[static_cast<std::size_t>(i - 2)] == b[J - 1])
                d = std::min(d, twoBack[J - 2] + 1);
            current[J] = d;
            best = std::min(best, d);
        }
        if (best > limit) return limit + 1;
        twoBack = previous;
        previous = current;
    }
    return std::min(previous[static_cast<std::size_t>(m)], limit + 1);
}

}  // namespace vc

// editDistance: three rows of the dynamic programme, and an early end once every entry of a
// row is beyond the limit; with a limit of one edit, a walk to the first difference instead.
#include "similar/EditDistance.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vc {

namespace {

constexpr int kMax = 64;  // names are far shorter; no row of this length is kept

// editDistance with a limit of 1: 0, 1 or 2. Past the first difference the rest must agree
// after one substitution, one swap of the two letters there, or one letter left out.
int withinOneEdit(std::string_view a, std::string_view b) {
    if (a.size() > b.size() + 1 || b.size() > a.size() + 1 || b.size() >= kMax) return 2;
    std::size_t i = 0;
    const std::size_t shorter = std::min(a.size(), b.size());
    while (i < shorter && a[i] == b[i]) ++i;
    if (a.size() != b.size()) {
        const bool aLonger = a.size() > b.size();
        return (aLonger ? a.substr(i + 1) == b.substr(i) : a.substr(i) == b.substr(i + 1)) ? 1 : 2;
    }
    if (i == a.size()) return 0;
    if (a.substr(i + 1) == b.substr(i + 1)) return 1;
    const bool swapped = i + 1 < a.size() && a[i] == b[i + 1] && a[i + 1] == b[i] && a.substr(i + 2) == b.substr(i + 2);
    return swapped ? 1 : 2;
}

}  // namespace

int editDistance(std::string_view a, std::string_view b, int limit) {
    if (limit == 1) return withinOneEdit(a, b);
    const int n = static_cast<int>(a.size());
    const int m = static_cast<int>(b.size());
    if (std::abs(n - m) > limit) return limit + 1;
    if (m >= kMax) return limit + 1;
    std::array<int, kMax> rows[3]{};
    int* twoBack = rows[0].data();
    int* previous = rows[1].data();
    int* current = rows[2].data();
    for (int j = 0; j <= m; ++j) previous[j] = j;
    for (int i = 1; i <= n; ++i) {
        const char ai = a[static_cast<std::size_t>(i - 1)];
        current[0] = i;
        int best = current[0];
        for (int j = 1; j <= m; ++j) {
            const char bj = b[static_cast<std::size_t>(j - 1)];
            int d = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + (ai == bj ? 0 : 1)});
            if (i > 1 && j > 1 && ai == b[static_cast<std::size_t>(j - 2)] && a[static_cast<std::size_t>(i - 2)] == bj)
                d = std::min(d, twoBack[j - 2] + 1);
            current[j] = d;
            best = std::min(best, d);
        }
        if (best > limit) return limit + 1;
        int* spare = twoBack;
        twoBack = previous;
        previous = current;
        current = spare;
    }
    return std::min(previous[m], limit + 1);
}

}  // namespace vc

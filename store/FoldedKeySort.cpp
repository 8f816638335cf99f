// The keys packed once, and the three sorts on them step for step as the store takes them on
// whole elements: the same comparisons in the same order, so the same swaps.
#include "store/FoldedKeySort.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "store/CombSort.h"

namespace vc {

FoldedKey textKey(const unsigned char* text, int length, KeyFold fold, std::int32_t entry) {
    unsigned char bytes[16] = {};
    std::memcpy(bytes, text, static_cast<std::size_t>(std::clamp(length, 0, 16)));
    std::uint64_t first, second;
    std::memcpy(&first, bytes, 8);
    std::memcpy(&second, bytes + 8, 8);
    // Eight bytes folded at a time (a zero byte stays zero), then turned so that the first
    // byte is the highest.
    if (fold == KeyFold::ToLower) {
        first = letters_detail::foldWord<Fold::ToLower>(first);
        second = letters_detail::foldWord<Fold::ToLower>(second);
    } else if (fold == KeyFold::ToUpper) {
        first = letters_detail::foldWord<Fold::ToUpper>(first);
        second = letters_detail::foldWord<Fold::ToUpper>(second);
    }
    static_assert(std::endian::native == std::endian::little);
    FoldedKey key;
    key.high = __builtin_bswap64(first);
    key.low = __builtin_bswap64(second);
    key.entry = entry;
    return key;
}

FoldedKey integerKey(const unsigned char* bytes, int length, std::int32_t entry) {
    std::uint64_t value = 0;
    for (int k = length - 1; k >= 0; --k) value = value << 8 | bytes[k];
    // Sign-extended to 64 bits, then the sign bit flipped: unsigned order is signed order.
    const int unused = 64 - 8 * length;
    const auto extended = static_cast<std::int64_t>(value << unused) >> unused;
    FoldedKey key;
    key.high = static_cast<std::uint64_t>(extended) ^ (std::uint64_t{1} << 63);
    key.entry = entry;
    return key;
}

bool quickSortKeys(std::span<FoldedKey> keys, std::span<std::uint32_t> stack) {
    const std::int64_t last = static_cast<std::int64_t>(keys.size()) - 1;
    std::size_t depth = 0;
    std::int64_t lo = 0;
    stack[depth++] = static_cast<std::uint32_t>(last + 1);
    std::int64_t hi = stack[depth - 1];
    FoldedKey* k = keys.data();
    for (;;) {
        if (hi - lo >= 3) {
            // The pivot stays at p during the scans (neither scan stops at it), so it is read
            // once; a key compares equal to itself, as the element does.
            const std::int64_t p = (lo + hi - 1) / 2;
            const FoldedKey pivot = k[p];
            std::int64_t i = lo - 1;
            std::int64_t j = hi;
            for (;;) {
                bool stopUp = false;
                while (++i != j)
                    if (compare(k[i], pivot) > 0) {
                        stopUp = true;
                        break;
                    }
                if (!stopUp) break;
                bool stopDown = false;
                while (--j != i)
                    if (compare(k[j], pivot) < 0) {
                        stopDown = true;
                        break;
                    }
                if (!stopDown) break;
                std::swap(k[i], k[j]);
            }
            if (p < i) --i;
            if (p != i) std::swap(k[p], k[i]);
            if (depth == stack.size()) return false;
            stack[depth++] = static_cast<std::uint32_t>(i);
            hi = i;
            continue;
        }
        if (hi - lo == 2 && compare(k[lo], k[lo + 1]) > 0) std::swap(k[lo], k[lo + 1]);
        lo = static_cast<std::int64_t>(stack[--depth]) + 1;
        if (depth == 0) return true;
        hi = stack[depth - 1];
    }
}

void combSortKeys(std::span<FoldedKey> keys) {
    FoldedKey* k = keys.data();
    combSortSteps(
        0, static_cast<std::int64_t>(keys.size()) - 1, [k](std::int64_t i, std::int64_t j) { return compare(k[i], k[j]) > 0; },
        [k](std::int64_t i, std::int64_t j) { std::swap(k[i], k[j]); });
}

void shellSortPass(std::span<FoldedKey> keys, std::int32_t gap) {
    const auto n = static_cast<std::int32_t>(keys.size());
    FoldedKey* k = keys.data();
    // Counted from 1 the steps compare entries j and j + gap from j = i - gap + 1 down; from
    // 0, that is j = i - gap down while j >= 0.
    for (std::int32_t i = gap; i <= n - 1; ++i)
        for (std::int32_t j = i - gap; j >= 0 && compare(k[j], k[j + gap]) > 0; j -= gap) std::swap(k[j], k[j + gap]);
}

}  // namespace vc

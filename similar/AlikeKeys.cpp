// keysOneEditApart: the keys blocked one length at a time (a key meets only forms of its own
// length: the keys of that length whole and the one-deletion forms of those a character
// longer), each block spread into buckets by the top bits of its words of hash and key, the
// keys that share a hash in a bucket then checked by their edit distance; the pairs found
// laid out as one array of lists.
#include "similar/AlikeKeys.h"

#include <algorithm>

#include "similar/EditDistance.h"

namespace vc {

namespace {

struct Blocks {
    const std::vector<std::string_view>& keys;
    int idBits = 1;  // an entry is a hash with the key's position in its low idBits bits
    std::vector<std::uint64_t> entries, spread;
    std::vector<std::uint32_t> bucketStart;
    std::vector<std::uint64_t> pairs;  // each pair once, the lower position in the high half

    void add(std::uint64_t hash, std::int32_t id) { entries.push_back((hash << idBits) | static_cast<std::uint64_t>(id)); }

    // The entries spread by their top bits (a counting sort), so that those of one hash lie
    // together in one small bucket: bucketStart[b] to bucketStart[b + 1] of spread.
    int spreadIntoBuckets() {
        int bits = 1;
        while (bits < 24 && (std::size_t{1} << bits) < entries.size()) ++bits;
        bucketStart.assign((std::size_t{1} << bits) + 1, 0);
        for (std::uint64_t e : entries) ++bucketStart[(e >> (64 - bits)) + 1];
        for (std::size_t b = 1; b < bucketStart.size(); ++b) bucketStart[b] += bucketStart[b - 1];
        spread.resize(entries.size());
        std::vector<std::uint32_t> fill(bucketStart.begin(), bucketStart.end() - 1);
        for (std::uint64_t e : entries) spread[fill[e >> (64 - bits)]++] = e;
        return bits;
    }

    // The keys one edit apart among those that share a hash in entries.
    void pairUp() {
        if (entries.size() < 2) return;
        spreadIntoBuckets();
        const std::uint64_t idMask = (std::uint64_t{1} << idBits) - 1;
        for (std::size_t b = 0; b + 1 < bucketStart.size(); ++b)
            for (std::size_t x = bucketStart[b]; x < bucketStart[b + 1]; ++x)
                for (std::size_t y = x + 1; y < bucketStart[b + 1]; ++y) {
                    if ((spread[x] >> idBits) != (spread[y] >> idBits)) continue;
                    auto a = static_cast<std::int32_t>(spread[x] & idMask);
                    auto c = static_cast<std::int32_t>(spread[y] & idMask);
                    if (a == c) continue;
                    if (a > c) std::swap(a, c);
                    const std::string_view ka = keys[static_cast<std::size_t>(a)], kc = keys[static_cast<std::size_t>(c)];
                    // A hash shared by chance, or by two short keys of one length, which meet
                    // only through a form of a longer key.
                    if (std::max(ka.size(), kc.size()) < kShortestDeletable || editDistance(ka, kc, 1) > 1) continue;
                    pairs.push_back((static_cast<std::uint64_t>(a) << 32) | static_cast<std::uint32_t>(c));
                }
    }
};

// The hashes of the blocks: the polynomial of a key's characters, so that the hash of the key
// without any one of them comes in one step from the hashes of the characters before and
// after it. Which hash it is decides only which pairs are checked, never which are found.
struct PolynomialHashes {
    static constexpr std::uint64_t kBase = 0x9E3779B97F4A7C15ull;
    std::vector<std::uint64_t> prefix{0}, power{1};  // of the last key: of its first i characters; kBase to the i

    // The hash of key, keeping those of its beginnings.
    std::uint64_t of(std::string_view key) {
        prefix.resize(key.size() + 1);
        while (power.size() <= key.size()) power.push_back(power.back() * kBase);
        for (std::size_t i = 0; i < key.size(); ++i) prefix[i + 1] = prefix[i] * kBase + static_cast<unsigned char>(key[i]) + 1;
        return prefix[key.size()];
    }
    // The hash of the last key (of size characters, hash whole) without its character at.
    std::uint64_t without(std::size_t at, std::size_t size, std::uint64_t whole) const {
        return (prefix[at] - prefix[at + 1]) * power[size - 1 - at] + whole;
    }
};

// The bits of a hash spread over the whole word, so that its top bits choose a bucket well.
std::uint64_t mixed(std::uint64_t hash) {
    hash ^= hash >> 31;
    hash *= 0xBF58476D1CE4E5B9ull;
    return hash ^ (hash >> 29);
}

// The pairs, each once, as lists of both its keys, each list ascending.
AlikeKeyLists listsOf(std::vector<std::uint64_t>& pairs, std::size_t keyCount) {
    std::sort(pairs.begin(), pairs.end());
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    AlikeKeyLists lists;
    lists.start.assign(keyCount + 1, 0);
    for (std::uint64_t p : pairs) {
        ++lists.start[(p >> 32) + 1];
        ++lists.start[(p & 0xFFFFFFFFu) + 1];
    }
    for (std::size_t k = 1; k < lists.start.size(); ++k) lists.start[k] += lists.start[k - 1];
    lists.others.resize(2 * pairs.size());
    std::vector<std::int32_t> fill(lists.start.begin(), lists.start.end() - 1);
    // In the order of the pairs each list gets its lower keys first, then its higher, each ascending.
    for (std::uint64_t p : pairs) {
        const auto a = static_cast<std::int32_t>(p >> 32), b = static_cast<std::int32_t>(p & 0xFFFFFFFFu);
        lists.others[static_cast<std::size_t>(fill[static_cast<std::size_t>(a)]++)] = b;
        lists.others[static_cast<std::size_t>(fill[static_cast<std::size_t>(b)]++)] = a;
    }
    return lists;
}

}  // namespace

std::uint64_t formHash(std::string_view text, std::size_t skip, std::uint64_t hash) {
    for (std::size_t i = 0; i < text.size(); ++i)
        if (i != skip) hash = (hash ^ static_cast<unsigned char>(text[i])) * 1099511628211ull;
    return hash;
}

AlikeKeyLists keysOneEditApart(const std::vector<std::string_view>& keys) {
    std::size_t longest = 0;
    for (std::string_view key : keys) longest = std::max(longest, key.size());
    // The keys by length, as one array: those of length n are byLength[lengthStart[n]] on.
    std::vector<std::int32_t> lengthStart(longest + 3, 0), byLength(keys.size());
    for (std::string_view key : keys) ++lengthStart[key.size() + 1];
    for (std::size_t n = 1; n < lengthStart.size(); ++n) lengthStart[n] += lengthStart[n - 1];
    std::vector<std::int32_t> fill(lengthStart.begin(), lengthStart.end() - 1);
    for (std::size_t k = 0; k < keys.size(); ++k)
        byLength[static_cast<std::size_t>(fill[keys[k].size()]++)] = static_cast<std::int32_t>(k);
    const auto ofLength = [&](std::size_t n) {
        return std::span<const std::int32_t>(byLength.data() + lengthStart[n], byLength.data() + lengthStart[n + 1]);
    };
    Blocks blocks{keys, 1, {}, {}, {}, {}};
    PolynomialHashes hashes;
    while ((std::size_t{1} << blocks.idBits) < keys.size()) ++blocks.idBits;
    for (std::size_t length = 0; length <= longest; ++length) {
        blocks.entries.clear();
        for (std::int32_t id : ofLength(length)) {
            const std::string_view key = keys[static_cast<std::size_t>(id)];
            blocks.add(mixed(hashes.of(key)), id);
        }
        if (length + 1 >= kShortestDeletable)
            for (std::int32_t id : ofLength(length + 1)) {
                const std::string_view key = keys[static_cast<std::size_t>(id)];
                const std::uint64_t whole = hashes.of(key);
                for (std::size_t at = 0; at < key.size(); ++at)
                    if (at == 0 || key[at] != key[at - 1]) blocks.add(mixed(hashes.without(at, key.size(), whole)), id);
            }
        blocks.pairUp();
    }
    return listsOf(blocks.pairs, keys.size());
}

}  // namespace vc

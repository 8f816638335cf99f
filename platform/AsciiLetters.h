// The letters of the program's text: only A-Z and a-z have a case, every other byte of the
// PC character set is left as it is. The one home of the case folding that names, keys,
// menus and file names use.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace vc {

constexpr char upperLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
constexpr char lowerLetter(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }
constexpr unsigned char upperLetter(unsigned char c) {
    return c >= 'a' && c <= 'z' ? static_cast<unsigned char>(c - 32) : c;
}
constexpr unsigned char lowerLetter(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c;
}

// Letters a-z made A-Z; every other byte unchanged.
inline std::string upperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = upperLetter(c);
    return out;
}

// Letters A-Z made a-z; every other byte unchanged.
inline std::string lowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = lowerLetter(c);
    return out;
}

// Which way compareFolded folds the letters: A-Z to a-z, or a-z to A-Z. The two orders differ
// for the six bytes between the two alphabets (91 to 96), which sort below the letters folded
// down and above them folded up.
enum class Fold { ToLower, ToUpper };

namespace letters_detail {

// Eight bytes folded at once: each byte that is a letter of the other case gets bit 5 set
// (to lower) or cleared (to upper); bytes of 128 and up are never letters.
template <Fold fold>
constexpr std::uint64_t foldWord(std::uint64_t x) {
    constexpr std::uint64_t ones = 0x0101010101010101ull, highs = 0x8080808080808080ull;
    const std::uint64_t low7 = x & ~highs;
    constexpr unsigned first = fold == Fold::ToLower ? 'A' : 'a';
    constexpr unsigned last = fold == Fold::ToLower ? 'Z' : 'z';
    const std::uint64_t atLeastFirst = low7 + ones * (0x80 - first);
    const std::uint64_t beyondLast = low7 + ones * (0x80 - last - 1);
    const std::uint64_t letters = atLeastFirst & ~beyondLast & ~x & highs;
    return fold == Fold::ToLower ? x | (letters >> 2) : x & ~(letters >> 2);
}

}  // namespace letters_detail

// The first difference of two byte strings of the same length with the letters folded:
// negative, 0 or positive as a's byte there is below, equal to or above b's, as unsigned
// numbers. Eight bytes are folded and compared at a time; the sorts of the name table call
// this millions of times a run.
template <Fold fold>
int compareFolded(const unsigned char* a, const unsigned char* b, std::size_t length) {
    static_assert(std::endian::native == std::endian::little, "the first byte is the lowest of a word");
    std::size_t k = 0;
    for (; k + 8 <= length; k += 8) {
        std::uint64_t x, y;
        std::memcpy(&x, a + k, 8);
        std::memcpy(&y, b + k, 8);
        if (x == y) continue;
        x = letters_detail::foldWord<fold>(x);
        y = letters_detail::foldWord<fold>(y);
        if (x == y) continue;
        const int shift = std::countr_zero(x ^ y) & ~7;
        return ((x >> shift) & 0xFF) < ((y >> shift) & 0xFF) ? -1 : 1;
    }
    for (; k < length; ++k) {
        const unsigned char x = fold == Fold::ToLower ? lowerLetter(a[k]) : upperLetter(a[k]);
        const unsigned char y = fold == Fold::ToLower ? lowerLetter(b[k]) : upperLetter(b[k]);
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

// Equal when the letters are folded.
inline bool equalLetters(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upperLetter(a[i]) != upperLetter(b[i])) return false;
    return true;
}

}  // namespace vc

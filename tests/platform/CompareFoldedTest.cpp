// compareFolded, the word-at-a-time comparison the sorts use, against the plain byte-by-byte
// loop it replaces, on many random pairs with long shared prefixes and every byte value, and
// on every pair of single bytes in every position of a word.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "platform/AsciiLetters.h"

namespace vc {
namespace {

// Gives the reference answer by folding one byte from each string at a time and stopping at the
// first folded pair that differs, so the result is exactly -1, 0 or 1. The loop runs to a.size()
// and reads b at the same index, so b must be at least as long as a. Bytes compare as unsigned,
// which puts 0x80 above 'z'.
template <unsigned char (*fold)(unsigned char)>
int plainCompare(const std::string& a, const std::string& b) {
    for (std::size_t k = 0; k < a.size(); ++k) {
        const unsigned char x = fold(static_cast<unsigned char>(a[k])), y = fold(static_cast<unsigned char>(b[k]));
        if (x != y) return x < y ? -1 : 1;
    }
    return 0;
}

template <Fold folded, unsigned char (*fold)(unsigned char)>
void expectSameAsPlain(std::mt19937& random) {
    // '[' follows 'Z', '`' precedes 'a' and '{' follows 'z', so a letter range one too wide shows
    // up. '[' and '{' also differ by 0x20 alone, as the two cases of a letter do, yet must stay
    // different. Draws use sizeof minus 1 to leave out the closing NUL.
    const char alphabet[] = "aAbBzZ[_`{ \x80\xff";
    for (int trial = 0; trial < 20000; ++trial) {
        // Lengths run from 0 to 40, which takes in the empty string and tails that do not fill
        // eight bytes.
        const std::size_t length = random() % 41;
        std::string a(length, ' ');
        for (char& c : a)
            c = random() % 4 == 0 ? static_cast<char>(random() % 256) : alphabet[random() % (sizeof alphabet - 1)];
        std::string b = a;
        // A shared prefix of any length, then differences (or none) with letters in either case.
        for (std::size_t k = length == 0 ? 0 : random() % (length + 1); k < length; ++k)
            if (random() % 3 == 0) b[k] = random() % 2 ? static_cast<char>(a[k] ^ 0x20) : alphabet[random() % (sizeof alphabet - 1)];
        const int expected = plainCompare<fold>(a, b);
        const int got = compareFolded<folded>(reinterpret_cast<const unsigned char*>(a.data()),
                                            reinterpret_cast<const unsigned char*>(b.data()), length);
        ASSERT_EQ(got, expected) << "\"" << a << "\" and \"" << b << "\"";
        // Swapping the arguments must flip the sign, and 0 must stay 0.
        ASSERT_EQ(compareFolded<folded>(reinterpret_cast<const unsigned char*>(b.data()),
                                      reinterpret_cast<const unsigned char*>(a.data()), length),
                  -expected);
    }
}

template <Fold folded, unsigned char (*fold)(unsigned char)>
void expectEveryBytePairAsPlain() {
    // 0 and 7 are the ends of the first eight bytes, 8 and 15 the ends of the second, and 3 and 12
    // lie inside.
    for (std::size_t at : {0, 3, 7, 8, 12, 15})
        for (int x = 0; x < 256; ++x)
            for (int y = 0; y < 256; ++y) {
                // Every other position holds the same 'm', so the pair at this one position alone
                // decides the result.
                std::string a(16, 'm'), b(16, 'm');
                a[at] = static_cast<char>(x);
                b[at] = static_cast<char>(y);
                ASSERT_EQ((compareFolded<folded>(reinterpret_cast<const unsigned char*>(a.data()),
                                                 reinterpret_cast<const unsigned char*>(b.data()), 16)),
                          plainCompare<fold>(a, b))
                    << x << " " << y << " at " << at;
            }
}

TEST(CompareFolded, EveryPairOfBytesComparesAsTheLoopComparesThem) {
    expectEveryBytePairAsPlain<Fold::ToLower, lowerLetter>();
    expectEveryBytePairAsPlain<Fold::ToUpper, upperLetter>();
}

TEST(CompareFolded, GivesWhatTheByteByByteLoopGivesFoldedToLowerCase) {
    // A fixed seed gives the same pairs on each run, so a failure can be repeated.
    std::mt19937 random(437);
    expectSameAsPlain<Fold::ToLower, lowerLetter>(random);
}

TEST(CompareFolded, GivesWhatTheByteByByteLoopGivesFoldedToUpperCase) {
    std::mt19937 random(1994);
    expectSameAsPlain<Fold::ToUpper, upperLetter>(random);
}

}  // namespace
}  // namespace vc

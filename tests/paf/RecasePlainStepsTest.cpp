// recaseName against its seven steps taken as plainly as they are written (a fresh upper-case
// copy for every comparison, the marks one after another, the prefix list read line by line
// from the top), on many random names full of blanks, marks, small words and Mc/Mac.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "paf/Recase.h"
#include "platform/AsciiLetters.h"
#include "store/NameEntry.h"

namespace vc::test {
namespace {

// The expected result for recaseName, one step at a time. The length is taken once, after
// trimming, and holds to the end because every later step puts in text of equal length. Each step
// works on what the one before left, so their order matters.
void plainRecase(std::string& name, const CaseRules& rules, const std::vector<std::string>& prefixLines) {
    name = trimTrailingBlanks(name);
    const std::size_t length = name.size();
    // Names of one or two characters skip this step but not the later ones: " a" still becomes "
    // A" at its blank.
    if (length > 2) {
        if (rules.alwaysCapitalFirst != 0) name[0] = upperLetter(name[0]);
        for (std::size_t i = 1; i < length; ++i) name[i] = lowerLetter(name[i]);
    }
    // The letter after a blank is raised before the lookup, so a longer prefix can lower it again.
    // With van and van der listed, "VAN DER BERG" reads "van Der berg" after the first blank and
    // "van der Berg" after the second.
    for (std::size_t blank = name.find(' '); blank != std::string::npos; blank = name.find(' ', blank + 1)) {
        if (blank + 1 < length) name[blank + 1] = upperLetter(name[blank + 1]);
        if (prefixLines.empty()) continue;
        const std::string before = upperAscii(name.substr(0, blank));
        for (const std::string& line : prefixLines)
            if (upperAscii(line) == before) {
                name.replace(0, blank, line);
                break;
            }
    }
    for (char mark : std::string(",()?[].-/\""))
        for (std::size_t at = name.find(mark); at != std::string::npos; at = name.find(mark, at + 1))
            if (at + 1 < length) name[at + 1] = upperLetter(name[at + 1]);
    const std::pair<const char*, const char*> words[] = {{" OF ", " of "}, {" OR ", " or "}, {" AND ", " and "}};
    for (const auto& [upperWord, lowerWord] : words) {
        const std::size_t at = upperAscii(name).find(upperWord);
        if (at != std::string::npos) name.replace(at, std::string(lowerWord).size(), lowerWord);
    }
    if (length > 2 && rules.capitalAfterMc != 0 && upperAscii(name.substr(0, 2)) == "MC") name[2] = upperLetter(name[2]);
    if (length > 3 && rules.capitalAfterMac != 0 && upperAscii(name.substr(0, 3)) == "MAC") name[3] = upperLetter(name[3]);
}

// Joins up to seven pieces and cuts the result at 17 characters, so a name can be empty, end in
// blanks or stop inside a small word.
std::string randomName(std::mt19937& random) {
    static const char* const pieces[] = {"a", "B", "mac", "MC", " ", " ", " of ", " OR ", " And ", "-", ".", "(",
                                         ")", "\"", ",", "/", "?", "[", "]", "'", "van", "DER", "\xE9", "x"};
    std::string name;
    for (int n = static_cast<int>(random() % 8); n > 0; --n) name += pieces[random() % std::size(pieces)];
    return name.substr(0, 17);
}

TEST(RecasePlainSteps, EveryRandomNameEndsAsTheStepsWrittenOutLeaveIt) {
    const std::vector<std::string> lists[] = {
        {},
        {"van", "van der", "VAN", "Mac", "de la", ""},
        {"B", "a B", "Mac-", "x x x"},
    };
    // The fixed seed repeats the same names on each run, and the generator runs on from list to
    // list.
    std::mt19937 random(3);
    for (const std::vector<std::string>& lines : lists) {
        std::string text;
        for (const std::string& line : lines) text += line + "\r\n";
        const PrefixList prefixes = PrefixList::fromText(text);
        for (int round = 0; round < 4000; ++round) {
            // The low three bits of the round set the switches, -1 for on. Round 5 turns on the
            // first and third, and the failure message shows that number as round % 8.
            const CaseRules rules{static_cast<std::int16_t>(-(round & 1)), static_cast<std::int16_t>(-((round >> 1) & 1)),
                                  static_cast<std::int16_t>(-((round >> 2) & 1))};
            const std::string original = randomName(random);
            std::string fast = original, plain = original;
            recaseName(fast, rules, prefixes);
            plainRecase(plain, rules, lines);
            ASSERT_EQ(fast, plain) << "name \"" << original << "\", " << lines.size() << " prefix lines, rules " << round % 8;
        }
    }
}

}  // namespace
}  // namespace vc::test

// The similar-name grouping: the Soundex codes and the edit distance it rests on, a table of
// name pairs that must look alike and pairs that must not, and the groups made of small
// lists: leaders, order, names left out, and chains that must not become one group.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>

#include "similar/EditDistance.h"
#include "similar/Likeness.h"
#include "similar/NameKeys.h"
#include "similar/SimilarGroups.h"
#include "similar/Soundex.h"

namespace vc {
namespace {

// The cases trace how a code is built. PFISTER keeps P and drops F, whose class is that of P, then
// S, T and R give 236. TYMCZAK gives T522: Z falls to the C beside it, but the A after it lets K
// count again as a 2. Short codes are filled with zeros, digits before the first letter are passed
// over, and a text with no letter gives an empty code.
TEST(Soundex, CodesNamesByTheAmericanRules) {
    const std::pair<const char*, const char*> cases[] = {
        {"ROBERT", "R163"}, {"RUPERT", "R163"}, {"RUBIN", "R150"},    {"ASHCRAFT", "A261"},  // H does not separate
        {"TYMCZAK", "T522"}, {"PFISTER", "P236"}, {"HONEYMAN", "H555"}, {"HARTWELL", "H634"},
        {"LEE", "L000"},     {"GUTIERREZ", "G362"}, {"JACKSON", "J250"}, {"4TH", "T000"},
        {"123", ""},         {"", ""},
    };
    for (const auto& [key, code] : cases) EXPECT_EQ(soundex(key), code) << key;
}

// Agreement needs equal digits, and first letters that are equal or consonants of one class. C and
// K are both of class 2, so C640 agrees with K640, while C640 and C650 fail on the digits alone.
TEST(Soundex, FirstLettersAgreeOnlyAsConsonantsOfOneClass) {
    EXPECT_TRUE(soundexAgrees("C640", "K640"));
    EXPECT_TRUE(soundexAgrees("A300", "A300"));
    EXPECT_FALSE(soundexAgrees("I214", "Y214"));  // no class of vowels: Ysabel is not Isabel by code
    EXPECT_FALSE(soundexAgrees("A300", "O300"));  // Ada and Oda
    EXPECT_FALSE(soundexAgrees("C640", "E640"));
    EXPECT_FALSE(soundexAgrees("C640", "C650"));
    // Two empty codes are equal as texts but must not agree, or names without a letter, such as
    // 123 and the empty text, would match each other by sound.
    EXPECT_FALSE(soundexAgrees("", ""));
}

// The limit caps the answer: a distance above it comes back as limit + 1. SMITH and JONES differ
// in all five places, yet give 3 under a limit of 2. A swapped pair may not be edited again, so CA
// to ABC costs 3 and not the 2 of a swap followed by an insertion between the two letters.
TEST(EditDistance, CountsEditsWithASwapAsOne) {
    struct Case {
        const char* a;
        const char* b;
        int limit, distance;
    } cases[] = {
        {"HARTWELL", "HARTWELL", 2, 0}, {"HARTWELL", "HARTWEL", 2, 1}, {"ILLINIOS", "ILLINOIS", 2, 1},
        {"SMITH", "SMYTHE", 2, 2},      {"CA", "AC", 2, 1},            {"CA", "ABC", 3, 3},
        {"SMITH", "JONES", 2, 3},       {"", "ABC", 5, 3},             {"ABCDEFGH", "A", 2, 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(editDistance(c.a, c.b, c.limit), c.distance) << c.a << " " << c.b;
        // The distance must not depend on which text comes first, so a change that treats the
        // shorter text specially is tested from both sides.
        EXPECT_EQ(editDistance(c.b, c.a, c.limit), c.distance) << c.b << " " << c.a;
    }
}

// The walk for a limit of one edit against the dynamic programme (a larger limit, cut at
// two) on random texts of a small alphabet, where every kind of edit is frequent, and on
// texts at the longest row kept.
TEST(EditDistance, TheWalkForOneEditAgreesWithTheFullProgramme) {
    // The fixed seed gives the same texts on each run, so a failure can be repeated.
    std::mt19937 random(29);
    const auto textOf = [&](std::size_t length) {
        std::string text;
        for (std::size_t i = 0; i < length; ++i) text += static_cast<char>('A' + random() % 3);
        return text;
    };
    int ones = 0;
    for (int round = 0; round < 20000; ++round) {
        // Lengths run from 0 to 6, so empty texts and edits at the very ends are among the cases.
        const std::string a = textOf(random() % 7);
        std::string b = a;
        // Zero to two edits are drawn. The count is unsigned and is compared before it is lowered,
        // so the loop ends at zero even though the value then wraps.
        for (auto edits = random() % 3; edits-- > 0;) {
            // The test for an empty text avoids a remainder by zero. Position 0 is still valid for
            // the insertion below, while the other edits guard themselves.
            const std::size_t at = b.empty() ? 0 : random() % b.size();
            switch (random() % 4) {
                case 0: b.insert(at, 1, static_cast<char>('A' + random() % 3)); break;
                case 1: if (!b.empty()) b.erase(at, 1); break;
                // The new letter may equal the old one, and a swap at the last place does nothing.
                // The number of edits drawn is therefore only an upper bound, and the expected
                // distance has to be computed.
                case 2: if (!b.empty()) b[at] = static_cast<char>('A' + random() % 3); break;
                default: if (at + 1 < b.size()) std::swap(b[at], b[at + 1]); break;
            }
        }
        // With a limit of 3 the result lies between 0 and 4, while a limit of 1 answers 2 for
        // everything beyond one edit. Cutting at 2 makes them comparable: 2, 3 and 4 all become 2,
        // and 0 and 1 stay.
        const int full = std::min(editDistance(a, b, 3), 2);
        EXPECT_EQ(editDistance(a, b, 1), full) << a << " " << b;
        ones += full == 1;
    }
    // Guards the test itself: if the random pairs were nearly all equal or far apart, the two ways
    // could agree without the case of exactly one edit being tried.
    EXPECT_GT(ones, 2000);
    // The pairs of 63 and 64 letters are one insertion apart. With the B at the end, the
    // difference shows only after 63 equal letters, so the whole length must be walked.
    const std::string long63(63, 'A'), long64(64, 'A');
    for (const auto& [a, b] : {std::pair{long63, long64}, std::pair{long64, long63}, std::pair{long64, long64},
                               std::pair{long63, long63 + "B"}, std::pair{long63 + "B", long63}})
        EXPECT_EQ(editDistance(a, b, 1), std::min(editDistance(a, b, 3), 2)) << a.size() << " " << b.size();
}

// The key is in capitals, without blanks and punctuation, and with PH written as F, so Philips and
// Filips share FILIPS. A text of punctuation alone comes back as it is, which keeps its key from
// being empty.
TEST(NameKey, FoldsLettersAndDropsPunctuation) {
    EXPECT_EQ(nameKey("St-John "), "STJOHN");
    EXPECT_EQ(nameKey("ST. JOHN"), "STJOHN");
    EXPECT_EQ(nameKey("O'Neil"), "ONEIL");
    EXPECT_EQ(nameKey("Philips"), "FILIPS");
    EXPECT_EQ(nameKey("--"), "--");
    EXPECT_EQ(nameKey("M\x81ller"), "M\x81LLER");  // bytes of 128 and up stay
}

// Unlike the key, the spelling keeps PH and paired brackets or quotes, and it is empty for "--".
// In the numbers, a Roman numeral is marked by R in whatever case it is written, and an ordinal
// loses its ending. The bar closes each number: without it, 1 and 22 would read the same as 12 and
// 2.
TEST(NameForms, SpellingNumbersAndHowANameIsWritten) {
    const struct {
        const char* text;
        const char* spelling;
        const char* numbers;
        // The two answers are separate: -Smith has letters but is not well written because of the
        // mark in front, while a text without a letter or digit, such as "?", is neither.
        bool letterOrDigit, wellWritten;
    } cases[] = {
        {"St-John ", "STJOHN", "", true, true},
        {"Lady)", "LADY", "", true, false},              // a bracket without partner: no part of the spelling
        {"(Lady)", "(LADY)", "", true, false},           // a bracketed part
        {"\"Bud\" Smith", "\"BUD\"SMITH", "", true, false},
        {"Elizabeth(?)", "ELIZABETH(?)", "", true, false},
        {"Charles_II", "CHARLESII", "RII|", true, true},
        {"Charles IX", "CHARLESIX", "RIX|", true, true},
        {"Ivan", "IVAN", "", true, true},                // a first word is never a numeral
        {"Xavier Vi", "XAVIERVI", "RVI|", true, true},
        {"Louis 14", "LOUIS14", "14|", true, true},
        {"1st 22nd", "1ST22ND", "1|22|", true, true},
        {"?", "?", "", false, false},
        {"--", "", "", false, false},
        {"-Smith", "SMITH", "", true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(spellingOf(c.text), c.spelling) << c.text;
        EXPECT_EQ(numbersOf(c.text), c.numbers) << c.text;
        EXPECT_EQ(hasLetterOrDigit(c.text), c.letterOrDigit) << c.text;
        EXPECT_EQ(isWellWritten(c.text), c.wellWritten) << c.text;
    }
}

// The kinds are bits and can be combined. Two names have a field in common when their bits
// overlap: names and places together make 3, which shares the 2 with a name used for places alone.
constexpr std::uint8_t kNames = 1;   // the kinds of field, as the census marks them
constexpr std::uint8_t kPlaces = 2;
constexpr std::uint8_t kSingle = 4;

struct PairCase {
    const char* a;
    std::uint8_t kindsA;
    const char* b;
    std::uint8_t kindsB;
    // Compared with the result only in the table of look-alikes. The table of names kept apart
    // uses it as a note printed on failure, and the table of same names leaves it empty.
    const char* reason;  // for a look-alike
};

Likeness likenessOfTexts(const PairCase& c) {
    // Both names get one use, so no case in these tables turns on how often a name is used.
    return likenessOf(NameToGroup{c.a, 1, c.kindsA}, NameToGroup{c.b, 1, c.kindsB});
}

// Case, blanks, hyphens, apostrophes and a bracket without a partner do not make another name, as
// long as the two share a kind of field. Ill. and ILL do so through the places bit, though only
// one of them also carries kSingle.
TEST(Likeness, TheSameNameWrittenDifferently) {
    const PairCase cases[] = {
        {"Hartwell", kNames, "HARTWELL", kNames, ""},        {"St-John", kPlaces, "St John", kPlaces, ""},
        {"O'Neil", kNames, "ONEIL", kNames, ""},             {"MACDONALD", kNames, "MacDonald", kNames, ""},
        {"Van der Berg", kNames, "Vanderberg", kNames, ""},  {"Lady)", kNames, "Lady", kNames, ""},
        {"Charles II", kNames, "Charles_II", kNames, ""},    {"Smith", kNames | kPlaces, "SMITH", kPlaces, ""},
        {"Ill.", kPlaces, "ILL", kPlaces | kSingle, ""},
    };
    for (const PairCase& c : cases)
        for (const bool swapped : {false, true}) {
            // Each pair is also judged with its names and kinds exchanged, since the answer must
            // not depend on the order in which the grouping meets them.
            const PairCase pair = swapped ? PairCase{c.b, c.kindsB, c.a, c.kindsA, c.reason} : c;
            EXPECT_EQ(likenessOfTexts(pair).offer, Offer::Same) << pair.a << " / " << pair.b;
        }
}

// The letters in the reason are counted on the spelling, not on the key: Ralph and Ralf share the
// key RALF but are written two letters apart, hence "2 letters". Names of the same letters are
// still only look-alikes when their fields do not overlap, as with the place DE and the name de,
// or when brackets, a question mark or other marks set them apart.
TEST(Likeness, LookAlikesWithTheirReason) {
    const PairCase cases[] = {
        {"Illinois", kPlaces, "Illinios", kPlaces, "1 letter"},     {"HARTWEL", kNames, "Hartwell", kNames, "1 letter"},
        {"Catherine", kNames, "Katherine", kNames, "1 letter"},     {"Smyth", kNames, "Smith", kNames, "1 letter"},
        {"Eric", kNames, "Erik", kNames, "1 letter"},               {"Jon", kNames, "John", kNames, "1 letter"},
        {"Thompson", kNames, "Thomson", kNames, "1 letter"},        {"Jansen", kNames, "Janzen", kNames, "1 letter"},
        {"Millar", kNames, "Miller", kNames, "1 letter"},           {"Friedrich", kNames, "Freidrich", kNames, "1 letter"},
        {"Berkshire", kPlaces, "Berkshrie", kPlaces, "1 letter"},   {"Mac Donald", kNames, "McDonald", kNames, "1 letter"},
        {"Hartwell", kNames, "Hartwelll", kNames, "1 letter"},      {"Ralph", kNames, "Ralf", kNames, "2 letters"},
        {"Carl", kNames, "Karl", kNames, "1 letter"},               {"Theresa", kNames, "Theresaa", kNames, "1 letter"},
        {"SPAIN", kPlaces, "SPAN", kPlaces, "1 letter"},            {"of_Prussia", kNames, "of_Prusia", kNames, "1 letter"},
        {"Philips", kNames, "Filips", kNames, "2 letters"},         {"Elizabeth", kNames, "Elizabeth(?)", kNames, "uncertain"},
        {"(Lady)", kNames, "Lady", kNames, "brackets"},             {"\"Bud\"", kNames, "Bud", kNames, "brackets"},
        {"Smith/", kNames, "Smith", kNames, "marks"},               {"DE", kPlaces, "de", kNames, "other field"},
        {"Wales", kPlaces, "WALES", kNames, "other field"},
    };
    for (const PairCase& c : cases)
        for (const bool swapped : {false, true}) {
            const PairCase pair = swapped ? PairCase{c.b, c.kindsB, c.a, c.kindsA, c.reason} : c;
            const Likeness likeness = likenessOfTexts(pair);
            EXPECT_EQ(likeness.offer, Offer::Alike) << pair.a << " / " << pair.b;
            // The reason is checked in both orders too, so it must describe the pair and not the
            // first name.
            EXPECT_EQ(reasonText(likeness), c.reason) << pair.a << " / " << pair.b;
        }
}

// One letter of difference and an equal code are not enough. John and Joan both have J500, and
// Bello and Vello have the agreeing codes B400 and V400, yet they stay apart. Nor do two weak
// signs add up: Norway and Norwy are one letter apart, but a place and a name share no field. Even
// two equal texts are apart when they hold no letter or digit.
TEST(Likeness, NamesKeptApart) {
    const PairCase cases[] = {
        {"John", kNames, "Joan", kNames, "a letter of another sound"},
        {"Alexander", kNames, "Alexandra", kNames, "two letters"},
        {"Charles", kNames, "Charles_II", kNames, "a numeral in one"},
        {"Charles_II", kNames, "Charles_IX", kNames, "other numerals"},
        {"Louis 14", kNames, "Louis 15", kNames, "other numbers"},
        {"Norway", kPlaces, "Nora", kNames, "no field in common, two letters"},
        {"Norway", kPlaces, "Norwy", kNames, "no field in common"},
        {"Ada", kNames, "Oda", kNames, "vowels as first letters"},
        {"Isabel", kNames, "Ysabel", kNames, "vowels as first letters"},
        {"Dudley", kNames, "Audley", kNames, "first letters"},
        {"Russia", kPlaces, "Prussia", kPlaces, "first letters"},
        {"Louis", kNames, "Louise", kNames, "male and female"},
        {"Antonio", kNames, "Antonia", kNames, "male and female"},
        {"Julius", kNames, "Julia", kNames, "male and female"},
        {"Paul", kNames, "Pauline", kNames, "male and female"},
        {"Henriette", kNames, "Henri", kNames, "male and female"},
        {"Julian", kNames, "Julia", kNames, "male and female"},
        {"Francis", kNames, "Frances", kNames, "male and female"},
        {"Cecil", kNames, "Cecily", kNames, "male and female"},
        {"Jane", kNames, "Janet", kNames, "a diminutive"},
        {"Jean", kNames, "Joan", kNames, "a short name: a vowel replaced"},
        {"Ivor", kNames, "Ivar", kNames, "a short name: a vowel replaced"},
        {"Jan", kNames, "Joan", kNames, "a short name: a vowel put in"},
        {"Reid", kNames, "Reed", kNames, "a short name: a vowel replaced"},
        {"Roan", kPlaces, "Roman", kPlaces, "a short name: another code"},
        {"of_Russia", kNames, "of_Prussia", kNames, "the first letters of the word"},
        {"VII", kNames, "VIII", kNames, "numerals alone"},
        {"Smith", kNames, "Jones", kNames, "nothing alike"},
        {"Mary", kNames, "Mark", kNames, "another code"},
        {"Carl", kNames, "Earl", kNames, "first letters"},
        {"Bello", kNames, "Vello", kNames, "first letters of one Soundex class that begin other names"},
        {"Ivan", kPlaces, "Iran", kPlaces, "another code"},
        {"Essex", kPlaces, "Sussex", kPlaces, "two letters"},
        {"Seine", kPlaces, "Spain", kPlaces, "three letters"},
        {"?", kNames, "??", kNames, "no letter"},
        {"-", kNames, "-", kNames, "no letter"},
    };
    for (const PairCase& c : cases)
        for (const bool swapped : {false, true}) {
            const PairCase pair = swapped ? PairCase{c.b, c.kindsB, c.a, c.kindsA, c.reason} : c;
            // Only the verdict is tested here. The words in the table tell the reader which rule a
            // failing pair was meant to show.
            EXPECT_EQ(likenessOfTexts(pair).offer, Offer::Apart) << pair.a << " / " << pair.b << ": " << c.reason;
        }
}

// The groups as texts: the names of each group, leader first, joined by blanks, a look-alike
// marked with "~"; groups by "|".
std::string groupsOf(const std::vector<NameToGroup>& names, const std::vector<NamePair>& apart = {}) {
    std::string out;
    for (const SimilarGroup& group : groupSimilarNames(names, apart)) {
        // The bar goes before every group but the first, so a list that makes no group gives the
        // empty text that some cases expect.
        if (!out.empty()) out += " | ";
        // A leader and a same name are both written without a mark; the leader is known by its
        // first place. The name in a member is an index into the list passed in, from which its
        // text is read.
        for (std::size_t i = 0; i < group.size(); ++i)
            out += (i ? " " : "") + std::string(group[i].kind == MemberKind::Alike ? "~" : "") +
                   names[static_cast<std::size_t>(group[i].name)].text;
    }
    return out;
}

// The chain cases turn on distances. Barlet is one letter from Bartlet and two from Bartlett, so
// it cannot join a group led by Bartlett. It draws Bartlet out instead, and Bartlet leads with 5
// uses against 3. Bartlett is then alone and makes no group, even with 10 uses, and Barlat, like
// Barlet only, is left out because Barlet is itself a look-alike.
TEST(GroupSimilarNames, MakesGroupsAroundTheirLeaders) {
    struct Case {
        const char* what;
        std::vector<NameToGroup> names;  // in the list's order
        // Written in the form of groupsOf, so it fixes the order of the groups and of their
        // members as well as who belongs where.
        std::string groups;
    } cases[] = {
        {"the same names by uses, then the look-alikes by uses",
         {{"HARTWEL", 1, kNames}, {"HARTWELL", 4, kNames}, {"Hartwell", 8, kNames}, {"Hartwelll", 2, kNames}},
         "Hartwell HARTWELL ~Hartwelll ~HARTWEL"},
        {"a tie: the first in the list leads, and the others keep the list's order",
         {{"Mac Donald", 3, kNames}, {"MacDonald", 3, kNames}, {"Macdonald", 3, kNames}},
         "Mac Donald MacDonald Macdonald"},
        {"groups in the list's order of their leaders",
         {{"Hartwel", 9, kNames}, {"Hartwell", 1, kNames}, {"Smith", 1, kNames}, {"Smyth", 5, kNames}},
         "Hartwel ~Hartwell | Smyth ~Smith"},
        {"a name used by nothing is never grouped", {{"Hartwel", 0, kNames}, {"Hartwell", 2, kNames}}, ""},
        {"a name alone makes no group", {{"Hartwell", 2, kNames}, {"Jones", 3, kNames}}, ""},
        {"texts without a letter or a digit are never offered", {{"?", 3, kNames}, {"? ", 1, kNames}, {"-", 2, kNames}}, ""},
        {"a chain of four makes no chain: a look-alike taken once is taken no further",
         {{"Barlat", 1, kNames}, {"Barlet", 3, kNames}, {"Bartlet", 5, kNames}, {"Bartlett", 10, kNames}},
         "Bartlet ~Barlet"},
        {"a name left alone joins no member: no one-step join; it takes the member it is like",
         {{"Barlet", 1, kNames}, {"Bartlet", 5, kNames}, {"Bartlett", 10, kNames}}, "Bartlet ~Barlet"},
        {"each name goes to the leader most like it",
         {{"Hartlay", 1, kNames}, {"Hartley", 5, kNames}, {"Hartwel", 1, kNames}, {"Hartwell", 9, kNames}},
         "Hartley ~Hartlay | Hartwell ~Hartwel"},
        {"on a tie, to the leader that leads first",
         {{"Hartwel", 1, kNames}, {"Hartwell", 9, kNames}, {"Hartwels", 5, kNames}}, "Hartwell ~Hartwel"},
        {"a look-alike through a same name of the leader",
         {{"HARTWELL", 3, kNames}, {"Hartwell", 9, kNames}, {"HARTWELLL", 1, kNames}}, "Hartwell HARTWELL ~HARTWELLL"},
        {"never through a look-alike: a name like a look-alike alone takes it from its group",
         {{"HARTWELL", 3, kNames}, {"Hartwell", 9, kNames}, {"Hartwelll", 1, kNames}, {"Hartwellls", 1, kNames}},
         "Hartwell HARTWELL | Hartwelll ~Hartwellls"},
        {"a look-alike taken never leads a name that comes before it",
         {{"Bartlet", 5, kNames}, {"Bartlett", 10, kNames}, {"Bartletts", 7, kNames}}, "Bartlett ~Bartletts ~Bartlet"},
        {"a name like no leader takes the look-alike it is like from its group",
         {{"Johan", 5, kNames}, {"Johann", 1, kNames}, {"John", 40, kNames}}, "Johan ~Johann"},
        {"a look-alike never leads a group of same names",
         {{"JOHN", 30, kNames}, {"John", 40, kNames}, {"Jon", 50, kNames}}, "John JOHN ~Jon"},
        {"one spelling used in two fields without one in common: two offers",
         {{"DE", 5, kPlaces}, {"De", 2, kNames}, {"de", 9, kNames}}, "de De ~DE"},
        {"a name of the same letters in other fields that leads first still joins: the place Metz",
         {{"(METZ)", 1, kNames}, {"METZ", 2, kNames}, {"Metz", 4, kPlaces}}, "METZ ~Metz ~(METZ)"},
        {"the name in other fields first in the list, and with a look-alike of its own",
         {{"Hesse", 1, kPlaces}, {"HESSE", 1, kNames}, {"Hessen", 1, kPlaces}}, "Hesse ~HESSE ~Hessen"},
        {"the name in other fields last in the list",
         {{"HESSE", 1, kNames}, {"Hesse", 1, kPlaces}, {"Hessen", 1, kPlaces}}, "Hesse ~HESSE ~Hessen"},
    };
    for (const Case& c : cases) EXPECT_EQ(groupsOf(c.names), c.groups) << c.what;
}

// How a name is written outweighs any count: Elizabeth with 3 uses leads Elizabeth(?) with 90. The
// large counts would show a cut to 32 signed bits: 5,000,000,000 would become 705,032,704 and
// 7,000,000,000 a negative number, which would turn their order round. The last case sets the
// largest 31-bit count against the one just below it.
TEST(GroupSimilarNames, TheLeaderIsTheBestWrittenThenTheMostUsedThenTheFirst) {
    struct Case {
        std::vector<NameToGroup> names;  // in the list's order
        const char* leader;
    } cases[] = {
        {{{"(Lady)", 34, kNames}, {"Lady", 18, kNames}}, "Lady"},
        {{{"\"Lady\"", 34, kNames}, {"LADY", 2, kNames}, {"Lady", 18, kNames}}, "Lady"},
        {{{"Elizabeth", 3, kNames}, {"Elizabeth(?)", 90, kNames}}, "Elizabeth"},
        {{{"-Smith", 50, kNames}, {"Smith,", 40, kNames}, {"Smyth", 1, kNames}}, "-Smith"},  // same names lead
        {{{"-Smith", 50, kNames}, {"Smith,", 40, kNames}}, "-Smith"},
        {{{"SMITH", 5, kNames}, {"Smith", 7, kNames}}, "Smith"},
        {{{"SMITH", 7, kNames}, {"Smith", 7, kNames}}, "SMITH"},
        // Counts beyond 31 bits, which no table holds, are ordered as the others.
        {{{"SMITH", 5'000'000'000, kNames}, {"Smith", 7'000'000'000, kNames}}, "Smith"},
        {{{"SMITH", 7'000'000'000, kNames}, {"Smith", 7'000'000'000, kNames}}, "SMITH"},
        {{{"SMITH", 3'000'000'000, kNames}, {"Smith", 7, kNames}}, "SMITH"},
        {{{"(Lady)", 3'000'000'000, kNames}, {"Lady", 18, kNames}}, "Lady"},
        {{{"SMITH", 2'147'483'647, kNames}, {"Smith", 2'147'483'646, kNames}}, "SMITH"},
    };
    for (const Case& c : cases) {
        const std::vector<SimilarGroup> groups = groupSimilarNames(c.names);
        // An assertion that stops the test, because the lines below read the first member of the
        // first group, which must exist.
        ASSERT_EQ(groups.size(), 1u) << c.leader;
        EXPECT_EQ(c.names[static_cast<std::size_t>(groups[0][0].name)].text, c.leader);
        EXPECT_EQ(groups[0][0].kind, MemberKind::Leader);
    }
}

// A pair holds two positions in the list of names and forbids the two a common group, even when a
// third member is like both. The first expectation, without pairs, is the base from which the
// others differ.
TEST(GroupSimilarNames, PairsMarkedNotTheSameAreInNoGroupTogether) {
    const std::vector<NameToGroup> names = {
        {"Hartwel", 2, kNames}, {"Hartwell", 9, kNames}, {"HARTWELL", 3, kNames}, {"Hartwelll", 1, kNames}};
    EXPECT_EQ(groupsOf(names), "Hartwell HARTWELL ~Hartwel ~Hartwelll");
    // Hartwel is as much like HARTWELL as like Hartwell, but HARTWELL sits in the group of
    // Hartwell, so that way in is closed too and Hartwel is in no group.
    EXPECT_EQ(groupsOf(names, {{0, 1}}), "Hartwell HARTWELL ~Hartwelll");
    // HARTWELL could lead the two look-alikes as well, but they go to Hartwell, which leads first
    // with 9 uses against 3. Left alone, HARTWELL makes no group.
    EXPECT_EQ(groupsOf(names, {{1, 2}}), "Hartwell ~Hartwel ~Hartwelll");
    // Kept from Hartwell, HARTWELL leads a group of its own, where Hartwel goes when it is kept
    // from Hartwell too.
    EXPECT_EQ(groupsOf(names, {{1, 2}, {0, 1}}), "Hartwell ~Hartwelll | HARTWELL ~Hartwel");
    // Hartwelll, kept from HARTWELL, joins no group where HARTWELL is.
    EXPECT_EQ(groupsOf(names, {{2, 3}}), "Hartwell HARTWELL ~Hartwel");
}

}  // namespace
}  // namespace vc

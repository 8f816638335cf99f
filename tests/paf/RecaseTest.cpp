// recaseName over the documented examples and edge cases, with the switches on and off and
// prefix lists written with each kind of line end; and the prefix list against a plain
// first-match reading of its lines.
#include <gtest/gtest.h>

#include <random>

#include "paf/Recase.h"
#include "platform/PosixFileSystem.h"
#include "store/NameEntry.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

constexpr CaseRules kOff{};
constexpr CaseRules kFirst{-1, 0, 0};
constexpr CaseRules kMc{0, -1, 0};
constexpr CaseRules kMac{0, 0, -1};
constexpr CaseRules kAll{-1, -1, -1};

struct RecaseCase {
    const char* name;
    CaseRules rules;
    const char* expected;
};

void PrintTo(const RecaseCase& c, std::ostream* os) {
    static const char* hex = "0123456789ABCDEF";
    *os << '"';
    for (const char* p = c.name; *p; ++p) {
        unsigned char b = static_cast<unsigned char>(*p);
        if (b >= 32 && b < 127) {
            *os << *p;
        } else {
            *os << "\\x" << hex[b >> 4] << hex[b & 15];
        }
    }
    *os << "\" switches " << c.rules.alwaysCapitalFirst << c.rules.capitalAfterMc
        << c.rules.capitalAfterMac;
}

class RecaseWithoutPrefixes : public ::testing::TestWithParam<RecaseCase> {};

TEST_P(RecaseWithoutPrefixes, GivesTheExpectedCase) {
    const RecaseCase& c = GetParam();
    std::string name = c.name;
    recaseName(name, c.rules, PrefixList{});
    EXPECT_EQ(name, c.expected) << "from \"" << c.name << "\"";
}

INSTANTIATE_TEST_SUITE_P(Examples, RecaseWithoutPrefixes, ::testing::Values(
    RecaseCase{"SMITH", kOff, "Smith"},
    RecaseCase{"smith", kOff, "smith"},
    RecaseCase{"smith", kFirst, "Smith"},
    RecaseCase{"MARY ANN", kOff, "Mary Ann"},
    RecaseCase{"SMITH-JONES", kOff, "Smith-Jones"},
    RecaseCase{"O'NEIL", kOff, "O'neil"},
    RecaseCase{"JOHN \"JACK\"", kOff, "John \"Jack\""},
    RecaseCase{"ISLE OF MAN", kOff, "Isle of Man"},
    RecaseCase{"MCDONALD", kOff, "Mcdonald"},
    RecaseCase{"MCDONALD", kMc, "McDonald"},
    RecaseCase{"MACDONALD", kOff, "Macdonald"},
    RecaseCase{"MACDONALD", kMac, "MacDonald"},
    RecaseCase{"VAN DYKE", kOff, "Van Dyke"},
    RecaseCase{"JO", kOff, "JO"},
    RecaseCase{"JO", kAll, "JO"}));

INSTANTIATE_TEST_SUITE_P(EdgeCases, RecaseWithoutPrefixes, ::testing::Values(
    RecaseCase{"    ", kAll, ""},
    RecaseCase{"", kAll, ""},
    RecaseCase{"SMITH   ", kOff, "Smith"},
    RecaseCase{"MARY OF THE ISLE OF MAN", kOff, "Mary of The Isle Of Man"},
    RecaseCase{"SMITH-", kOff, "Smith-"},
    RecaseCase{"SMITH.", kAll, "Smith."},
    RecaseCase{"MACK", kMac, "MacK"},
    RecaseCase{"MACK", kOff, "Mack"},
    RecaseCase{"CHRISTOPHERS OR Z", kOff, "Christophers or Z"},  // 17 characters, recased in full
    // One or two characters keep their case, even with alwaysCapitalFirst.
    RecaseCase{"jo", kFirst, "jo"},
    RecaseCase{"a", kFirst, "a"},
    RecaseCase{"abc", kFirst, "Abc"},
    // The switches are independent of each other.
    RecaseCase{"MCDONALD", kMac, "Mcdonald"},
    RecaseCase{"MACDONALD", kMc, "Macdonald"},
    RecaseCase{"mcdonald", kMc, "mcDonald"},
    RecaseCase{"mcdonald", kAll, "McDonald"},
    RecaseCase{"MC", kMc, "MC"},
    RecaseCase{"MAC", kMac, "Mac"},
    // Only the first of each small word, and each word on its own.
    RecaseCase{"BLACK OR WHITE OR GREY", kOff, "Black or White Or Grey"},
    RecaseCase{"SMITH AND JONES AND SON", kOff, "Smith and Jones And Son"},
    RecaseCase{"LAND OF HOPE AND GLORY", kOff, "Land of Hope and Glory"},
    RecaseCase{"OF MICE", kOff, "Of Mice"},  // no blank before it
    RecaseCase{"HOUSE OF", kOff, "House Of"},  // no blank after it
    // Every punctuation mark of the list, and one that is not in it.
    RecaseCase{"A,B(C)D?E[F]G.H-I/J\"K", kOff, "A,B(C)D?E[F]G.H-I/J\"K"},
    RecaseCase{"a,b(c)d?e[f]g.h-i/j\"k", kOff, "a,B(C)D?E[F]G.H-I/J\"K"},
    RecaseCase{"ST.JOHN", kOff, "St.John"},
    RecaseCase{"(SMITH)", kOff, "(Smith)"},
    RecaseCase{"SMITH;JONES", kOff, "Smith;jones"},
    RecaseCase{"ANNE  MARIE", kOff, "Anne  Marie"},
    RecaseCase{" SMITH", kOff, " Smith"},
    // Only A-Z and a-z change; code page 437 letters from 128 up stay as they are.
    RecaseCase{"\x8E" "BERG", kOff, "\x8E" "berg"},
    RecaseCase{"VON \x84" "SCH", kOff, "Von \x84" "sch"},
    RecaseCase{"\x84" "sch", kFirst, "\x84" "sch"}));

// Prefix lists, each written with CR LF, with lone LF and without a final line end.
struct PrefixCase {
    const char* name;
    CaseRules rules;
    std::vector<std::string> lines;
    const char* expected;
};

enum class LineEnds { CrLf, Lf, NoFinalEnd };

std::string prefixText(const std::vector<std::string>& lines, LineEnds ends) {
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += lines[i];
        bool last = i + 1 == lines.size();
        if (ends == LineEnds::CrLf) text += "\r\n";
        if (ends == LineEnds::Lf) text += "\n";
        if (ends == LineEnds::NoFinalEnd && !last) text += "\r\n";
    }
    return text;
}

const std::vector<PrefixCase> kPrefixCases = {
    {"VAN DYKE", kOff, {"van"}, "van Dyke"},
    {"VAN DER BERG", kOff, {"van", "van der"}, "van der Berg"},
    {"VAN DER BERG", kOff, {"van der", "van"}, "van der Berg"},
    {"VAN DER BERG", kOff, {"van der"}, "van der Berg"},
    // A line written VAN turns van, Van and VAN before a blank into VAN.
    {"van dyke", kOff, {"VAN"}, "VAN Dyke"},
    {"Van dyke", kOff, {"VAN"}, "VAN Dyke"},
    {"VAN DYKE", kFirst, {"VAN"}, "VAN Dyke"},
    // The first matching line decides.
    {"VAN DYKE", kOff, {"VAN", "van"}, "VAN Dyke"},
    {"VAN DYKE", kOff, {"vAn", "VAN"}, "vAn Dyke"},
    // The whole text before the blank is compared, not its last word.
    {"JAN VAN DYKE", kOff, {"van"}, "Jan Van Dyke"},
    {"DE LA CRUZ", kOff, {"dyke", "de la", "de"}, "de la Cruz"},
    // Lines are compared whole, blanks included.
    {"VAN DYKE", kOff, {"van ", " van"}, "Van Dyke"},
    {"ANNE  MARIE", kOff, {"anne "}, "anne  Marie"},
    // An empty line matches only the empty text before a leading blank, and changes nothing.
    {" SMITH", kOff, {"", "smith"}, " Smith"},
    {"MARY ANN", kOff, {""}, "Mary Ann"},
    // The later steps work on the prefix's spelling.
    {"VAN-DER BERG", kOff, {"van-der"}, "van-Der Berg"},
    {"ISLE OF MAN", kOff, {"ISLE OF"}, "ISLE of Man"},
    {"MC DONALD", kMc, {"mc"}, "mc Donald"},
    {"MACK DYKE", kMac, {"mack"}, "macK Dyke"},
    // A name without blanks is never looked up.
    {"VAN", kOff, {"VAN"}, "Van"},
};

class RecaseWithPrefixes : public ::testing::TestWithParam<LineEnds> {};

TEST_P(RecaseWithPrefixes, TakesTheLineAsTheFileSpellsIt) {
    for (const PrefixCase& c : kPrefixCases) {
        std::string text = prefixText(c.lines, GetParam());
        std::string fromText = c.name;
        recaseName(fromText, c.rules, PrefixList::fromText(text));
        EXPECT_EQ(fromText, c.expected) << "from \"" << c.name << "\"";
    }
}

TEST_P(RecaseWithPrefixes, ReadsTheListFromTheDataDirectory) {
    TempDir dir;
    PosixFileSystem fs;
    for (const PrefixCase& c : kPrefixCases) {
        dir.writeText("ZORBIK.PFX", prefixText(c.lines, GetParam()));
        std::string name = c.name;
        recaseName(name, c.rules, fs, dir.dir());
        EXPECT_EQ(name, c.expected) << "from \"" << c.name << "\"";
    }
}

std::string lineEndsName(LineEnds ends) {
    switch (ends) {
        case LineEnds::CrLf: return "CrLf";
        case LineEnds::Lf: return "Lf";
        default: return "NoFinalEnd";
    }
}

void PrintTo(LineEnds ends, std::ostream* out) { *out << lineEndsName(ends); }

INSTANTIATE_TEST_SUITE_P(LineEnds, RecaseWithPrefixes,
                         ::testing::Values(LineEnds::CrLf, LineEnds::Lf, LineEnds::NoFinalEnd),
                         [](const ::testing::TestParamInfo<LineEnds>& param) { return lineEndsName(param.param); });

TEST(PrefixList, AnAbsentFileSkipsTheLookups) {
    TempDir dir;
    PosixFileSystem fs;
    EXPECT_TRUE(PrefixList::load(fs, dir.dir()).empty());
    std::string name = "VAN DYKE";
    recaseName(name, kOff, fs, dir.dir());
    EXPECT_EQ(name, "Van Dyke");
}

TEST(PrefixList, IsFoundWhateverTheLetterCaseOfItsFileName) {
    TempDir dir;
    PosixFileSystem fs;
    dir.writeText("zorbik.pfx", "van\r\n");
    std::string name = "VAN DYKE";
    recaseName(name, kOff, fs, dir.dir());
    EXPECT_EQ(name, "van Dyke");
}

// The list answers what a reading of its lines from the top finds: the first line whose
// upper-case form equals the text.
TEST(PrefixList, FindsTheFirstMatchingLineOfTheFile) {
    std::mt19937 random(20240611);
    const std::string alphabet = "aAbB ";
    auto randomText = [&](int maxLength) {
        std::string text(random() % static_cast<unsigned>(maxLength + 1), ' ');
        for (char& c : text) c = alphabet[random() % alphabet.size()];
        return text;
    };
    for (int round = 0; round < 200; ++round) {
        std::vector<std::string> lines;
        for (int i = 0, n = static_cast<int>(random() % 30); i < n; ++i) lines.push_back(randomText(3));
        PrefixList list = PrefixList::fromText(prefixText(lines, LineEnds::CrLf));
        for (int query = 0; query < 50; ++query) {
            std::string upper = upperAscii(randomText(3));
            const std::string* expected = nullptr;
            for (const std::string& line : lines)
                if (upperAscii(line) == upper) {
                    expected = &line;
                    break;
                }
            const std::string* found = list.find(upper);
            ASSERT_EQ(found == nullptr, expected == nullptr) << "\"" << upper << "\"";
            if (found) {
                EXPECT_EQ(*found, *expected);
            }
        }
    }
}

}  // namespace
}  // namespace vc::test

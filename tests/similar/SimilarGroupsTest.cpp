// The similar-name grouping: the Soundex codes and the edit distance it rests on, a table of
// name pairs that must look alike and pairs that must not, and the groups made of small
// lists: leaders, order, names left out, and chains that must not become one group.
#include <gtest/gtest.h>

#include "similar/EditDistance.h"
#include "similar/NameKeys.h"
#include "similar/SimilarGroups.h"
#include "similar/Soundex.h"

namespace vc {
namespace {

TEST(Soundex, CodesNamesByTheAmericanRules) {
    // In ASHCRAFT, S and C share code 2 and the H between them does not part them, so 2 appears
    // once. In TYMCZAK the A does part Z from K, giving 22. PFISTER skips the F, which has the
    // class of the P before it. Digits are passed over, so 4TH starts at T, and a key without
    // letters has no code.
    const std::pair<const char*, const char*> cases[] = {
        {"ROBERT", "R163"}, {"RUPERT", "R163"}, {"RUBIN", "R150"},    {"ASHCRAFT", "A261"},  // H does not separate
        {"TYMCZAK", "T522"}, {"PFISTER", "P236"}, {"HONEYMAN", "H555"}, {"HARTWELL", "H634"},
        {"LEE", "L000"},     {"GUTIERREZ", "G362"}, {"JACKSON", "J250"}, {"4TH", "T000"},
        {"123", ""},         {"", ""},
    };
    for (const auto& [key, code] : cases) EXPECT_EQ(soundex(key), code) << key;
}

TEST(Soundex, FirstLettersOfOneClassAgree) {
    EXPECT_TRUE(soundexAgrees("C640", "K640"));
    EXPECT_TRUE(soundexAgrees("I214", "Y214"));
    EXPECT_FALSE(soundexAgrees("C640", "E640"));
    EXPECT_FALSE(soundexAgrees("C640", "C650"));
    EXPECT_FALSE(soundexAgrees("", ""));
}

TEST(EditDistance, CountsEditsWithASwapAsOne) {
    // A distance above the limit is reported as limit + 1: "ABCDEFGH" and "A" are 7 edits apart,
    // but limit 2 gives 3. "CA" to "ABC" is 3 and not 2, because letters once swapped are not
    // edited again.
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
        // The distance must be the same with its arguments exchanged.
        EXPECT_EQ(editDistance(c.b, c.a, c.limit), c.distance) << c.b << " " << c.a;
    }
}

TEST(NameKey, FoldsLettersAndDropsPunctuation) {
    EXPECT_EQ(nameKey("St-John "), "STJOHN");
    EXPECT_EQ(nameKey("ST. JOHN"), "STJOHN");
    EXPECT_EQ(nameKey("O'Neil"), "ONEIL");
    EXPECT_EQ(nameKey("Philips"), "FILIPS");
    // A name of nothing but punctuation keeps its text, so its key is not empty.
    EXPECT_EQ(nameKey("--"), "--");
    // The hex escape ends after 81 because l is no hex digit.
    EXPECT_EQ(nameKey("M\x81ller"), "M\x81LLER");  // bytes of 128 and up stay
}

TEST(NamesLookAlike, PairsThatAreProbablyOneName) {
    const std::pair<const char*, const char*> cases[] = {
        {"HARTWEL", "Hartwell"},   {"Illinios", "Illinois"}, {"MACDONALD", "MacDonald"}, {"St-John", "St John"},
        {"Hartwell", "HARTWELL"},  {"O'Neil", "ONEIL"},      {"Catherine", "Katherine"}, {"Philips", "Filips"},
        {"Ralph", "Ralf"},         {"Smyth", "Smith"},       {"Isabel", "Ysabel"},       {"Reid", "Reed"},
        {"Thompson", "Thomson"},   {"Jon", "John"},          {"Friedrich", "Freidrich"}, {"Jansen", "Janzen"},
        {"Millar", "Miller"},      {"Mac Donald", "McDonald"}, {"Hartwell", "Hartwelll"}, {"Berkshire", "Berkshrie"},
    };
    for (const auto& [a, b] : cases) {
        EXPECT_TRUE(namesLookAlike(a, b)) << a << " / " << b;
        // Likeness must not depend on which name comes first.
        EXPECT_TRUE(namesLookAlike(b, a)) << b << " / " << a;
    }
}

TEST(NamesLookAlike, PairsThatStayApart) {
    // Near misses that must not match: one letter changed in a short name, another first letter,
    // another number. Bartlett and Barlet are two edits apart and their codes differ, B634 and
    // B643; they are listed both ways because the loop tests one direction only.
    const std::pair<const char*, const char*> cases[] = {
        {"Smith", "Jones"}, {"Mary", "Mark"},   {"Carl", "Earl"},   {"Henry", "Harry"},   {"4th", "5th"},
        {"Ed", "Al"},       {"Ivan", "Iran"},   {"Hart", "Hass"},   {"Prince", "France"}, {"Bartlett", "Barlet"},
        {"Barlet", "Bartlett"}, {"Louis 14", "Louis 15"},
    };
    for (const auto& [a, b] : cases) EXPECT_FALSE(namesLookAlike(a, b)) << a << " / " << b;
}

// The groups as texts: the names of each group, leader first, joined by blanks; groups by "|".
std::string groupsOf(const std::vector<NameToGroup>& names) {
    // Groups and members are written in the order they are returned, so comparing this text checks
    // the leaders and the order as well as the membership.
    std::string out;
    for (const SimilarGroup& group : groupSimilarNames(names)) {
        if (!out.empty()) out += " | ";
        for (std::size_t i = 0; i < group.size(); ++i)
            out += (i ? " " : "") + names[static_cast<std::size_t>(group[i])].text;
    }
    return out;
}

TEST(GroupSimilarNames, MakesGroupsAroundTheirLeaders) {
    // In the chain of four, Bartlett leads and takes Bartlet. Barlet is not like Bartlett, so it
    // leads a second group with Barley. Without Barley it would be left alone, and the next case
    // shows it joining Bartlett's group through Bartlet. In the case of the unused name, leaving
    // out Hartwel leaves Hartwell by itself, hence no group at all.
    struct Case {
        const char* what;
        std::vector<NameToGroup> names;  // in the list's order
        std::string groups;
    } cases[] = {
        {"the most used leads, the rest by uses",
         {{"HARTWEL", 1}, {"HARTWELL", 4}, {"Hartwell", 8}, {"Hartwelll", 2}}, "Hartwell HARTWELL Hartwelll HARTWEL"},
        {"a tie: the first in the list leads, and the others keep the list's order",
         {{"Mac Donald", 3}, {"MacDonald", 3}, {"Macdonald", 3}}, "Mac Donald MacDonald Macdonald"},
        {"groups in the list's order of their leaders",
         {{"Hartwel", 9}, {"Hartwell", 1}, {"Smith", 1}, {"Smyth", 5}}, "Hartwel Hartwell | Smyth Smith"},
        {"a name used by nothing is never grouped", {{"Hartwel", 0}, {"Hartwell", 2}}, ""},
        {"a name alone makes no group", {{"Hartwell", 2}, {"Jones", 3}}, ""},
        {"a chain of four makes two groups",
         {{"Barlet", 3}, {"Barley", 1}, {"Bartlet", 5}, {"Bartlett", 10}}, "Barlet Barley | Bartlett Bartlet"},
        {"a name with no group of its own joins the name most like it, one step away",
         {{"Barlet", 1}, {"Bartlet", 5}, {"Bartlett", 10}}, "Bartlett Bartlet Barlet"},
        {"each name goes to the leader most like it",
         {{"Hartlel", 1}, {"Hartley", 5}, {"Hartwel", 1}, {"Hartwell", 9}}, "Hartley Hartlel | Hartwell Hartwel"},
    };
    for (const Case& c : cases) EXPECT_EQ(groupsOf(c.names), c.groups) << c.what;
}

}  // namespace
}  // namespace vc

// The name tree rebuild: the clearing, the Shell sort with its pass gauge, the root search
// with its messages and the added root, the links of the worked example and of every shape.
#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <random>

#include "app/ProgramEnd.h"
#include "rewrite/NameTree.h"
#include "tests/support/RewriteRig.h"
#include "tests/support/TreeCheck.h"

namespace vc::test {
namespace {

// Each test fills a fresh table of names, runs one phase or the whole of buildNameTree on it, and
// compares names, numbers, links or screen text with the expected ones. Entries are counted from
// 1, while links hold new numbers, so the helpers read the same entries once in table order and
// once rearranged by number. The phases build on one another: clearing sets keptCount, and linking
// needs the names sorted and the root's position. Tests that enter at a later phase therefore set
// keptCount by hand.
struct Links {
    std::string name;
    int left;
    int right;
    bool operator==(const Links&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Links& l) {
    return out << l.name << " " << l.left << "," << l.right;
}

// The links are new numbers rather than positions: in the seven-name example Baker's 3 and 2 mean
// Adams and Cole, although these stand at positions 1 and 3.
std::vector<Links> linksOf(RewriteRig& rig) {
    std::vector<Links> out;
    for (std::int32_t i = 1; i <= rig.state.keptCount; ++i) {
        NameEntry e = rig.entry(i);
        out.push_back(Links{trimTrailingBlanks(nameField(e)), e.leftLink, e.rightLink});
    }
    return out;
}

// The kept entries as a tree indexed by new number.
std::vector<TreeNode> treeOf(RewriteRig& rig) {
    // Slot newNumber - 1 receives the entry, so the root, numbered 1, lands in slot 0 wherever the
    // sort has put it. A number outside 1 to keptCount would index past the vector, so an empty
    // tree is returned instead.
    std::vector<TreeNode> nodes(static_cast<std::size_t>(rig.state.keptCount));
    for (std::int32_t i = 1; i <= rig.state.keptCount; ++i) {
        NameEntry e = rig.entry(i);
        if (e.newNumber < 1 || e.newNumber > rig.state.keptCount) return {};
        nodes[static_cast<std::size_t>(e.newNumber - 1)] = TreeNode{trimTrailingBlanks(nameField(e)), e.leftLink, e.rightLink};
    }
    return nodes;
}

// Read by new number, the root Name (1) points left to Baker (5) and right to Owen (7); from Owen
// the right links run on to Price (4) and Young (6).
const std::vector<Links> kSevenNameLinks = {{"Adams", 0, 0}, {"Baker", 3, 2}, {"Cole", 0, 0}, {"Name", 5, 7},
                                            {"Owen", 0, 4},  {"Price", 0, 6}, {"Young", 0, 0}};

TEST(LinkSubtree, TheSevenNameExample) {
    RewriteRig rig;
    rig.setTable({{"Adams", 1, 0, 3}, {"Baker", 1, 0, 5}, {"Cole", 1, 0, 2}, {"Name", 1, 0, 1},
                  {"Owen", 1, 0, 7}, {"Price", 1, 0, 4}, {"Young", 1, 0, 6}});
    rig.state.keptCount = 7;
    linkSubtree(rig.state.names, 4, 1, 7);
    std::vector<Links> beforeFixUp = kSevenNameLinks;
    // linkSubtree alone leaves the last name, Young, without a parent: Price's right link is still
    // 0 and becomes 6, Young's number, only through linkLastName.
    beforeFixUp[5].right = 0;
    EXPECT_EQ(linksOf(rig), beforeFixUp);
    linkLastName(rig.state.names, rig.state.keptCount, 4);
    EXPECT_EQ(linksOf(rig), kSevenNameLinks);
}

TEST(BuildNameTree, TheSevenNameExampleFromFileOrderWithDroppedNames) {
    RewriteRig rig;
    // As the numbering leaves them: old-number order, new numbers 1 to 7 for the kept names.
    rig.setTable({{"Name", 1, 1, 1},  {"Zed", 0, 2, 0},   {"Cole", 4, 3, 2},  {"Adams", 2, 4, 3}, {"Ann", -3, 5, 3},
                  {"Price", 9, 6, 4}, {"Baker", 1, 7, 5}, {"Young", 1, 8, 6}, {"Owen", 5, 9, 7},  {"name", 0, 10, 0}});
    buildNameTree(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount);
    // Zed and name with count 0 and Ann with -3 are dropped, leaving 7 of 10. Ann carries the
    // number 3 that Adams has too, so the use count must decide, not the number.
    EXPECT_EQ(rig.state.keptCount, 7);
    EXPECT_EQ(linksOf(rig), kSevenNameLinks);
    EXPECT_EQ(checkTree(treeOf(rig)), "");
    EXPECT_EQ(rig.state.run.statusText, "Developing new left and right links");
}

TEST(ClearUnusedNames, KeepsExactlyTheUsedEntriesInTheirOrder) {
    RewriteRig rig;
    // Only entries 1, 3 and 6 have a count above zero. The unused ones stand singly, as neighbours
    // and at the end, so closing the gaps must not skip one.
    rig.setTable({{"Name", 1, 1, 1}, {"NAME", 0, 2, 0}, {"Adams", 2, 3, 2}, {"Baker", -3, 4, 2}, {"Cole", 0, 5, 0},
                  {"Dale", 1, 6, 3}, {"name", -1, 7, 0}, {"Eve", 0, 8, 0}});
    clearUnusedNames(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount);
    EXPECT_EQ(rig.state.run.statusText, "Clearing names no longer required");
    ASSERT_EQ(rig.state.keptCount, 3);
    EXPECT_EQ(rig.nameAt(1), "Name");
    EXPECT_EQ(rig.nameAt(2), "Adams");
    EXPECT_EQ(rig.nameAt(3), "Dale");
    // Dale moves from position 6 to 3 as a whole entry: its old number still says 6.
    EXPECT_EQ(rig.entry(3).oldNumber, 6);
    EXPECT_EQ(rig.entry(3).newNumber, 3);
    NameEntry zero{};
    NameEntry first = rig.entry(0);
    EXPECT_EQ(std::memcmp(&zero, &first, sizeof zero), 0) << "element 0 stays all zero";
}

TEST(ClearUnusedNames, TheLastEntryGoesWhenUnused) {
    // Counts 0 and -2 leave one name; count 1 leaves two and moves Baker into position 2, where
    // Adams was.
    for (int lastCount : {0, -2, 1}) {
        RewriteRig rig;
        rig.setTable({{"Name", 1, 1, 1}, {"Adams", 0, 2, 0}, {"Baker", lastCount, 3, lastCount > 0 ? 2 : 0}});
        clearUnusedNames(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount);
        EXPECT_EQ(rig.state.keptCount, lastCount > 0 ? 2 : 1) << lastCount;
        if (lastCount > 0) {
            EXPECT_EQ(rig.nameAt(2), "Baker");
        }
    }
}

std::vector<std::string> sortedNames(const std::vector<std::string>& names) {
    RewriteRig rig;
    std::vector<TableEntry> entries;
    for (std::size_t i = 0; i < names.size(); ++i)
        entries.push_back(TableEntry{names[i], 1, static_cast<std::int32_t>(i + 1), static_cast<std::int32_t>(i + 1)});
    rig.setTable(entries);
    rig.state.keptCount = static_cast<std::int32_t>(names.size());
    sortKeptNames(rig.state.progress, rig.state.names, rig.state.keptCount);
    std::vector<std::string> out;
    for (std::int32_t i = 1; i <= rig.state.keptCount; ++i) out.push_back(rig.nameAt(i));
    return out;
}

TEST(SortKeptNames, TheTreeOrderUpperCasesAndNeverSwapsEqualNames) {
    using V = std::vector<std::string>;
    // Upper-cased, Brown and BROWN compare equal, so the one that came first stays first. Lists
    // this short take a single pass over neighbours; in a longer Shell sort a wider gap can carry
    // a name past its equal.
    EXPECT_EQ(sortedNames({"Brown", "BROWN", "Adams"}), (V{"Adams", "Brown", "BROWN"}));
    EXPECT_EQ(sortedNames({"BROWN", "Brown"}), (V{"BROWN", "Brown"}));
    EXPECT_EQ(sortedNames({"brown", "Brown", "BROWN"}), (V{"brown", "Brown", "BROWN"}));
    // Codes 91 to 96 come after the letters here, unlike in the alphabetising of the browser.
    EXPECT_EQ(sortedNames({"_Bar", "Zed", "abel", "[x"}), (V{"abel", "Zed", "[x", "_Bar"}));
    EXPECT_EQ(sortedNames({"SMITHE", "SMITH"}), (V{"SMITH", "SMITHE"}));
    EXPECT_EQ(sortedNames({"\x81" "ller", "Zz", "M\x84rz", "Mz"}), (V{"Mz", "M\x84rz", "Zz", "\x81" "ller"}))
        << "bytes from 128 up come after the letters and are never folded";
}

TEST(SortKeptNames, ManyNamesComeOutInTreeOrderWithNothingLost) {
    // A fixed seed gives the same names on each run. Short names from few letters in both cases
    // make names that compare equal likely.
    std::mt19937 random(7);
    std::vector<std::string> names;
    const std::string letters = "abcdeABCDE _[";
    for (int i = 0; i < 777; ++i) {
        std::string name;
        int length = 1 + static_cast<int>(random() % 6);
        for (int c = 0; c < length; ++c) name.push_back(letters[random() % letters.size()]);
        names.push_back(name);
    }
    std::vector<std::string> sorted = sortedNames(names);
    for (std::size_t i = 1; i < sorted.size(); ++i)
        ASSERT_LE(compareTreeOrder(sorted[i - 1], sorted[i]), 0) << sorted[i - 1] << " before " << sorted[i];
    std::vector<std::string> a, b = sorted;
    // A generated name can end in blanks, and the table hands names back without them, so the
    // input is trimmed first. Comparing both lists in plain byte order then shows a lost, doubled
    // or altered name.
    for (const std::string& name : names) a.push_back(trimTrailingBlanks(name));
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
}

// The pass gauge as it stands when each pass has drawn it: number and bar length.
struct GaugeStep {
    int percent;
    int bar;
    bool operator==(const GaugeStep&) const = default;
};

// Returns one step for each pass that left a number on row 25; scaleSeen tells whether the scale
// on row 24 was drawn at all.
std::vector<GaugeStep> gaugePasses(int n, bool& scaleSeen) {
    RewriteRig rig;
    std::vector<TableEntry> entries;
    for (int i = 0; i < n; ++i) entries.push_back(TableEntry{numbered(n - i), 1, i + 1, i + 1});
    rig.setTable(entries);
    rig.state.keptCount = n;
    std::vector<GaugeStep> steps;
    auto snapshot = [&] {
        std::string number = rig.console.textAt(25, 1, 5);
        // Five blanks mean no number has been written yet, as when the first pass starts its
        // scale, and stoi would throw on them.
        if (number == "     ") return;
        int bar = 0;
        while (bar < 50 && rig.console.at(25, 7 + bar).ch == 223) ++bar;
        steps.push_back(GaugeStep{std::stoi(number), bar});
    };
    scaleSeen = false;
    // A pass has drawn its step when the next pass starts drawing the scale, or at the end.
    rig.console.onPut = [&](int row, int column, std::uint8_t ch) {
        // The percent sign in column 4 of row 24 marks the start of a pass; it is drawn while row
        // 25 still shows the pass before.
        if (row == 24 && column == 4 && ch == '%') {
            scaleSeen = true;
            snapshot();
        }
    };
    sortKeptNames(rig.state.progress, rig.state.names, rig.state.keptCount);
    // No further scale follows the last pass, so its step is taken here.
    snapshot();
    return steps;
}

TEST(SortKeptNames, TheGaugeDoublesEachPassAndEndsAtFifty) {
    bool scaleSeen = false;
    // The number is 50 halved once for each pass still to come, in whole numbers: 50, 25, 12, 6,
    // 3, 1, 0 from the end backwards. The bar is half the number, rounded down, so 25 gives 12.
    std::vector<GaugeStep> expected = {{0, 0}, {0, 0}, {0, 0}, {1, 0}, {3, 1}, {6, 3}, {12, 6}, {25, 12}, {50, 25}};
    EXPECT_EQ(gaugePasses(1000, scaleSeen), expected);
    for (int n : {2, 3, 8, 1024, 1025}) {
        std::vector<GaugeStep> passes = gaugePasses(n, scaleSeen);
        ASSERT_FALSE(passes.empty()) << n;
        EXPECT_EQ(passes.back(), (GaugeStep{50, 25})) << "last pass for n = " << n;
        // This is how often n can be halved before it reaches 1: bit_width gives 2 for 3 and 11
        // for 1025, hence 1 pass and 10 passes.
        EXPECT_EQ(passes.size(), static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(n)) - 1)) << n;
    }
    EXPECT_TRUE(gaugePasses(1, scaleSeen).empty());
    EXPECT_FALSE(scaleSeen) << "no gauge for fewer than two names";
}

// Every number of kept names and every place of the root: a sound tree.
TEST(LinkSubtree, EveryShapeGivesATreeThatReachesEveryNameOnceInOrder) {
    std::mt19937 random(11);
    for (int s = 1; s <= 70; ++s) {
        for (int rootIndex = 1; rootIndex <= s; ++rootIndex) {
            RewriteRig rig;
            std::vector<int> numbers(static_cast<std::size_t>(s));
            std::iota(numbers.begin(), numbers.end(), 1);
            // The leading 1 is left out of the shuffle and, with next starting at 1, out of the
            // dealing: the root gets 1 and the others get 2 to s in random order. For s = 1 the
            // shuffled range is empty.
            std::shuffle(numbers.begin() + 1, numbers.end(), random);
            std::vector<TableEntry> entries;
            int next = 1;
            for (int i = 1; i <= s; ++i) {
                int number = i == rootIndex ? 1 : numbers[static_cast<std::size_t>(next++)];
                char name[16];
                // Zero padding keeps alphabetical order equal to position, N0009 before N0010, so
                // the table needs no sorting before linkSubtree.
                std::snprintf(name, sizeof name, "N%04d", i);
                entries.push_back(TableEntry{name, 1, i, number});
            }
            rig.setTable(entries);
            rig.state.keptCount = s;
            linkSubtree(rig.state.names, rootIndex, 1, s);
            linkLastName(rig.state.names, rig.state.keptCount, rootIndex);
            ASSERT_EQ(checkTree(treeOf(rig)), "") << "s = " << s << ", root at " << rootIndex;
        }
    }
}

TEST(LinkSubtree, EdgeShapes) {
    {  // the root alone
        RewriteRig rig;
        rig.setTable({{"Name", 1, 1, 1}});
        buildNameTree(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount);
        EXPECT_EQ(linksOf(rig), (std::vector<Links>{{"Name", 0, 0}}));
        EXPECT_EQ(rig.console.textAt(24, 1, 56), std::string(56, ' ')) << "no gauge";
    }
    {  // two names, root first: the other hangs on its right through the fix-up
        RewriteRig rig;
        rig.setTable({{"Name", 1, 1, 1}, {"Zed", 1, 2, 2}});
        buildNameTree(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount);
        EXPECT_EQ(linksOf(rig), (std::vector<Links>{{"Name", 0, 2}, {"Zed", 0, 0}}));
    }
    {  // root last: no fix-up, and nothing links back to the root
        RewriteRig rig;
        rig.setTable({{"Name", 1, 1, 1}, {"Cole", 1, 2, 2}, {"Adams", 1, 3, 3}, {"Baker", 1, 4, 4}});
        buildNameTree(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount);
        EXPECT_EQ(linksOf(rig), (std::vector<Links>{{"Adams", 0, 0}, {"Baker", 3, 2}, {"Cole", 0, 0}, {"Name", 4, 0}}));
    }
    {  // root first: the last name hangs under the one before it
        RewriteRig rig;
        rig.setTable({{"Name", 1, 1, 1}, {"Zed", 1, 2, 2}, {"Yves", 1, 3, 3}, {"Xan", 1, 4, 4}});
        buildNameTree(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount);
        // The left side is empty and the right links form a chain by number: 1, 4, 3, 2.
        EXPECT_EQ(linksOf(rig), (std::vector<Links>{{"Name", 0, 4}, {"Xan", 0, 3}, {"Yves", 0, 2}, {"Zed", 0, 0}}));
    }
}

TEST(FindRootName, TheRootIsTheEntryNumberedOneEvenWhenAnotherReadsName) {
    RewriteRig rig;
    rig.setTable({{"Adams", 1, 2, 2}, {"NAME", 4, 3, 3}, {"Name", 1, 1, 1}});
    rig.state.keptCount = 3;
    rig.console.recording = true;
    // The result is a position in the table, not a number. NAME stands earlier and reads the same
    // once upper-cased, but its number is 3, and only the number decides.
    EXPECT_EQ(findRootName(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount), 3);
    EXPECT_FALSE(rig.console.wrote(1, 1, "The root name was not found.  Initiating a detailed search to verify."));
}

TEST(FindRootName, AMissingRootIsAddedWhenANameWasDropped) {
    RewriteRig rig;
    rig.setTable({{"Cole", 3, 1, 2}, {"Baker", 0, 2, 0}, {"Adams", 2, 3, 3}});
    rig.console.recording = true;
    buildNameTree(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount);
    EXPECT_TRUE(rig.console.wrote(1, 1, "The root name was not found.  Initiating a detailed search to verify."));
    EXPECT_TRUE(rig.console.wrote(3, 1, "Root name verified not present."));
    EXPECT_FALSE(rig.console.wrote(3, 1, "Root name found!  Continuing with left and right links."));
    // Baker's zero count frees one of the three places and the added root takes it, so the count
    // goes from 2 back to 3.
    ASSERT_EQ(rig.state.keptCount, 3);
    NameEntry root = rig.entry(3);
    EXPECT_EQ(nameField(root), "Name            ");
    EXPECT_EQ(root.useCount, 1);
    EXPECT_EQ(root.oldNumber, 0);
    EXPECT_EQ(root.newNumber, 1);
    // Name sorts last, so the whole tree lies to its left: Name to Cole (2), Cole to Adams (3).
    EXPECT_EQ(linksOf(rig), (std::vector<Links>{{"Adams", 0, 0}, {"Cole", 3, 0}, {"Name", 2, 0}}));
    EXPECT_EQ(checkTree(treeOf(rig)), "");
    // Sorted again after the root was added: the phases ran twice.
    int sorts = 0;
    for (const auto& run : rig.console.runs())
        if (run.text.find("Alphabetizing the names") != std::string::npos) ++sorts;
    EXPECT_EQ(sorts, 2);
}

TEST(FindRootName, AMissingRootWithoutRoomEndsTheRunAsAFailure) {
    RewriteRig rig;
    // Both names are in use, so the clearing frees no place for a root and the run has to end with
    // a thrown ProgramEnd.
    rig.setTable({{"Cole", 3, 1, 2}, {"Adams", 2, 2, 3}});
    try {
        runOnScreen(rig.state.progress, [&] {
            buildNameTree(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount);
        });
        FAIL() << "the program must end";
    } catch (const ProgramEnd& end) {
        EXPECT_NE(end.exitCode, 0);
    }
    EXPECT_EQ(rig.console.textAt(1, 1, 69), "The root name was not found.  Initiating a detailed search to verify.");
    // The empty lines write nothing: the shaded backdrop shows through.
    const std::string shade(80, static_cast<char>(178));
    EXPECT_EQ(rig.console.rowText(2), shade);
    EXPECT_EQ(rig.console.textAt(3, 1, 31), "Root name verified not present.");
    for (int row = 5; row <= 8; ++row)
        EXPECT_NE(rig.console.at(row, 1).ch, 178) << "contact line at row " << row;
    EXPECT_EQ(rig.console.rowText(9), shade);
    EXPECT_EQ(rig.console.textAt(10, 1, 34), "for corrective action.  Thank you.");
    // The run must leave the screen at colour 7 on 0, whatever the message was drawn in.
    EXPECT_EQ(rig.screen.fg(), 7);
    EXPECT_EQ(rig.screen.bg(), 0);
}

TEST(FindRootName, ASecondNameReadingNameIsNoRootAndARootIsAdded) {
    RewriteRig rig;
    // As the numbering leaves it when the root entry is missing: "nAmE" numbered 3 like any name.
    rig.setTable({{"Adams", 1, 1, 2}, {"nAmE", 1, 2, 3}, {"Zed", 0, 3, 0}});
    rig.console.recording = true;
    buildNameTree(rig.state.progress, rig.state.counts, rig.state.names, rig.state.keptCount);
    EXPECT_TRUE(rig.console.wrote(1, 1, "The root name was not found.  Initiating a detailed search to verify."));
    EXPECT_TRUE(rig.console.wrote(3, 1, "Root name verified not present."));
    ASSERT_EQ(rig.state.keptCount, 3);
    std::vector<std::pair<std::string, int>> numbers;
    for (std::int32_t i = 1; i <= 3; ++i) numbers.push_back({rig.nameAt(i), rig.entry(i).newNumber});
    EXPECT_EQ(numbers, (std::vector<std::pair<std::string, int>>{{"Adams", 2}, {"nAmE", 3}, {"Name", 1}}))
        << "equal names are never swapped: the added root stays after nAmE";
    EXPECT_EQ(checkTree(treeOf(rig)), "");
}

}  // namespace
}  // namespace vc::test

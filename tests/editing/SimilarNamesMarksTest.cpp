// The similar names' own keys beyond Enter: the box before a look-alike is merged, Del that
// marks a name not the same (kept in ZORBIK.NOT, honoured by the next opening), F6 that merges
// every same name after its box, Ins refused on a marked name, and typed letters with their box.
#include <gtest/gtest.h>

#include "app/Driver.h"
#include "editing/SimilarNames.h"
#include "platform/KeyCodes.h"
#include "tests/editing/ListScreenRig.h"

namespace vc::test {
namespace {

// In table order. Groups: Hartwell (8) with its case twin and the look-alike HARTWEL; Smith
// with the look-alike Smyth; Zeal with its same name "Zeal.".
const std::vector<std::pair<std::string, std::int32_t>> kTable = {
    {"HARTWEL", 1}, {"Hartwell", 4}, {"Hartwell", 8}, {"Jones", 3}, {"Name", 0},
    {"Smith", 5},   {"Smyth", 2},    {"Zeal", 6},     {"Zeal.", 1},
};

void similar(RunState& s) {
    if (runSimilarNames(s.run, s.names, s.changes) == ListEnd::Abandon) abandonRun(s);
}

struct MarksRig : ListScreenRig {
    MarksRig() {
        makeTable(kTable);
        state.changes.open(state.run.fs, state.run.dataDirectory);
    }
    std::string row(int r) const { return console.textAt(r, 1, 50); }
};

struct SimilarNamesMarks : ::testing::Test, MarksRig {};

std::string rowOf(const std::string& text) { return (text + std::string(50, ' ')).substr(0, 50); }

TEST_F(SimilarNamesMarks, ALookAlikeAsksFirstWithBothNamesAndCounts) {
    // Rows: 1 Hartwell 8, 2 Hartwell 4, 3 HARTWEL 1, 4 Smith 5, 5 Smyth 2, 6 Zeal 6, 7 "Zeal.".
    console.keys({keys::Down, keys::Down, keys::Down, keys::Down, keys::Enter}).check([&] {
        EXPECT_TRUE(console.contains("Replace Smyth (2 uses) by Smith (5 uses)?")) << console.dump();
        EXPECT_TRUE(console.contains("The 2 references to Smyth will go to Smith."));
        EXPECT_TRUE(console.contains(" F1 merges, any other key leaves "));
    });
    console.key('y').check([&] { EXPECT_EQ(row(5), rowOf("         Smyth                 2  alike: 1 letter")); });
    console.keys({keys::Up, keys::Up, keys::Enter}).check([&] {
        EXPECT_TRUE(console.contains("Replace HARTWEL (1 use) by Hartwell (8 uses)?")) << console.dump();
        EXPECT_TRUE(console.contains("The 1 reference to HARTWEL will go to Hartwell."));
    });
    console.keys({keys::Esc, keys::Esc});  // Esc in the box leaves it, the second leaves the screen
    EXPECT_EQ(run(similar), -1);
    EXPECT_TRUE(console.scriptDone());
    EXPECT_EQ(state.changes.count(), 0);
    EXPECT_EQ(entry(7).useCount, 2);
}

TEST_F(SimilarNamesMarks, DelMarksNotTheSameAndTheNextOpeningKeepsThePairApart) {
    console.keys({keys::Down, keys::Down, keys::Del}).check([&] {
        EXPECT_EQ(row(3), rowOf("         HARTWEL               1  not the same"));
    });
    console.keys({keys::Enter, keys::Ins, keys::Esc});  // both refused
    EXPECT_EQ(run(similar), -1);
    EXPECT_EQ(console.beeps(), 2);
    EXPECT_EQ(state.changes.count(), 0);
    EXPECT_EQ(dir.readText("ZORBIK.NOT"), "apart\tHARTWEL\tHartwell\r\n");

    // The next opening: HARTWEL is in no group with Hartwell.
    console.check([&] {
        EXPECT_EQ(row(1), rowOf("    1  Hartwell                8"));
        EXPECT_EQ(row(2), rowOf("         Hartwell              4  same"));
        EXPECT_EQ(row(3), rowOf("    2  Smith                   5"));
    });
    console.key(keys::Esc);
    EXPECT_EQ(run(similar), -1);
    EXPECT_TRUE(console.scriptDone());
}

TEST_F(SimilarNamesMarks, DelAgainTakesTheMarkBack) {
    console.keys({keys::Down, keys::Down, keys::Del, keys::Del}).check([&] {
        EXPECT_EQ(row(3), rowOf("         HARTWEL               1  alike: 1 letter"));
    });
    console.keys({keys::Enter, keys::F1}).check([&] {
        EXPECT_EQ(row(3), rowOf("         HARTWEL              -1  merged into Hartwell"));
    });
    console.keys({keys::Up, keys::Up, keys::Del, keys::Esc});  // Del on a leader: refused
    EXPECT_EQ(run(similar), -1);
    EXPECT_EQ(console.beeps(), 1);
    EXPECT_EQ(dir.readText("ZORBIK.NOT"), "apart\tHARTWEL\tHartwell\r\ntogether\tHARTWEL\tHartwell\r\n");
    console.check([&] { EXPECT_EQ(row(3), rowOf("         HARTWEL              -1  merged into Hartwell")); });
    console.key(keys::Esc);
    EXPECT_EQ(run(similar), -1);
}

TEST(SimilarNamesMarksF6, MergesEverySameNameAfterItsBox) {
    // The first box left with another key, or answered with F1; either way the second F6,
    // once the mark is taken back, merges what is left.
    for (const int answer : {static_cast<int>('n'), keys::F1}) {
        MarksRig fresh;
        fresh.console.keys({keys::Down, keys::Down, keys::Down, keys::Down, keys::Down, keys::Down, keys::Del, keys::F6})
            .check([&] {
                // "Zeal." is marked not the same: only the Hartwell twin is left.
                EXPECT_TRUE(fresh.console.contains("Merge 1 same name into the first of its group?")) << fresh.console.dump();
                EXPECT_TRUE(fresh.console.contains("4 references move to another name."));
            });
        fresh.console.key(answer);
        fresh.console.keys({keys::Del, keys::F6}).check([&] {
            const bool merged = answer == keys::F1;
            EXPECT_TRUE(fresh.console.contains(merged ? "Merge 1 same name into the first of its group?"
                                                      : "Merge 2 same names into the first of their groups?"))
                << fresh.console.dump();
        });
        fresh.console.keys({keys::F1, keys::Esc});
        EXPECT_EQ(fresh.run(similar), -1);
        EXPECT_EQ(fresh.state.changes.count(), 2);
        EXPECT_EQ(fresh.entry(2).useCount, -4);
        EXPECT_EQ(fresh.entry(9).useCount, -1);
        EXPECT_EQ(fresh.entry(1).useCount, 1) << "a look-alike is never merged by F6";
        EXPECT_EQ(fresh.entry(7).useCount, 2) << "a look-alike is never merged by F6";
    }
}

TEST_F(SimilarNamesMarks, InsOnAMergedNameIsRefused) {
    console.keys({keys::Down, keys::Enter, keys::Ins}).check([&] {
        EXPECT_EQ(row(1), rowOf("    1  Hartwell                8"));
        EXPECT_EQ(row(2), rowOf("         Hartwell             -4  merged into Hartwell"));
    });
    console.key(keys::Esc);
    EXPECT_EQ(run(similar), -1);
    EXPECT_EQ(console.beeps(), 1);
}

TEST_F(SimilarNamesMarks, TypedLettersFindTheFirstLeaderThatBeginsWithThem) {
    auto highlighted = [&] {
        for (int r = 1; r <= 20; ++r)
            if (isColour(r, 1, 14, 4)) return r;
        return 0;
    };
    console.key('s').check([&] { EXPECT_EQ(highlighted(), 4); });
    console.key('M').check([&] { EXPECT_EQ(highlighted(), 4); });
    console.key('y').check([&] { EXPECT_EQ(highlighted(), 4) << "Smyth leads no group"; });
    console.keys({keys::Esc, 'z'}).check([&] { EXPECT_EQ(highlighted(), 6); });
    console.keys({keys::Esc, keys::Esc});
    EXPECT_EQ(run(similar), -1);
    EXPECT_EQ(console.beeps(), 1);
    EXPECT_TRUE(console.scriptDone());
}

// The browser's type-ahead rules on the leaders: its box, the refused letter, Backspace back to
// where the search began, Esc that only clears, and a key that ends the search and then acts.
TEST(SimilarNamesTypeAhead, FindsALeaderWithTheBrowsersBoxAndKeys) {
    struct Case {
        const char* what;
        std::vector<int> keys;
        int highlight;    // row afterwards
        std::string box;  // the text in the box, or "" when none is shown
        int beeps;
    };
    const int BS = keys::Backspace;
    const Case cases[] = {
        {"one letter", {'s'}, 4, "Find: s", 0},
        {"letters folded", {'S', 'M'}, 4, "Find: SM", 0},
        {"a name that leads no group is passed over", {'s', 'm', 'y'}, 4, "Find: sm", 1},
        {"the first leader of a later group", {'z'}, 6, "Find: z", 0},
        {"refused at the first letter: no search", {'q'}, 1, "", 1},
        {"Backspace: the first match of the shorter text", {'z', 'e', 'a', BS}, 6, "Find: ze", 0},
        {"Backspace to nothing: back where the search began", {keys::Down, keys::Down, 'z', BS}, 3, "", 0},
        {"Backspace without a search does nothing", {keys::Down, BS}, 2, "", 0},
        {"Esc clears the search and stays", {'s', keys::Esc}, 4, "", 0},
        {"an arrow ends the search and moves", {'s', keys::Down}, 5, "", 0},
        {"a new search after Esc starts from the top", {'z', keys::Esc, 'h'}, 1, "Find: h", 0},
    };
    for (const Case& c : cases) {
        MarksRig fresh;
        fresh.console.keys(c.keys).check([&] {
            int highlighted = 0;
            for (int r = 1; r <= 20 && highlighted == 0; ++r)
                if (fresh.isColour(r, 1, 14, 4)) highlighted = r;
            EXPECT_EQ(highlighted, c.highlight) << c.what;
            EXPECT_EQ(fresh.console.beeps(), c.beeps) << c.what;
            if (c.box.empty()) {
                EXPECT_FALSE(fresh.console.contains("Find:")) << c.what;
                EXPECT_EQ(fresh.console.textAt(23, 1, 30), "<Del> not the same, <F6> merge") << c.what;
            } else {
                EXPECT_EQ(fresh.console.textAt(23, 30, 22), (c.box + std::string(22, ' ')).substr(0, 22)) << c.what;
                EXPECT_EQ(static_cast<unsigned char>(fresh.console.at(22, 28).ch), 218) << c.what;
                EXPECT_EQ(static_cast<unsigned char>(fresh.console.at(24, 53).ch), 217) << c.what;
            }
        });
        fresh.console.key(keys::Esc);
        if (!c.box.empty()) fresh.console.key(keys::Esc);  // the first Esc only clears the search
        EXPECT_EQ(fresh.run(similar), -1) << c.what;
        EXPECT_TRUE(fresh.console.scriptDone()) << c.what;
    }
}

}  // namespace
}  // namespace vc::test

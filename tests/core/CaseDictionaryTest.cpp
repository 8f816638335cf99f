// ZORBIK.DCT on a real directory: the replay onto an alphabetised name table (last matching
// line wins, unknown and empty lines skipped, lines cut to 16, the three line ends) and the
// append of a trimmed name with CR LF, which first ends a last line left open and is synced.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/RunState.h"
#include "core/CaseDictionary.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/NameTableBuilder.h"
#include "tests/support/RunRig.h"
#include "tests/support/TempDir.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {
namespace {

using Names = std::vector<std::string>;

// The fixture sets up a name table in memory and a dictionary file in a real directory, and then
// reads back what the one did to the other. table() must run before replay(), since a replay
// changes the entries it finds by searching state.names. names() lists the outcome in index order.
// The tests write and read the file directly through dir, while dictionary() goes through the
// run's own file system and data directory, so what is compared is the bytes on disk.
class CaseDictionaryTest : public testing::Test, public RunRig {
protected:
    // A table already in name order, with the search description the alphabetising leaves.
    void table(const Names& names) {
        buildNameTable(state.names, names);
        state.counts.nameCount = static_cast<std::int32_t>(names.size());
        // The names are stored first and the search is then told how many there are; the replay
        // finds its entries through this search.
        state.names.searchByName(state.counts.nameCount);
        for (std::int32_t i = 1; i <= state.counts.nameCount; ++i) {
            NameEntry entry = entryAt(state.names, i);
            // Each entry gets a count of its own, 11 for entry 1 and 12 for entry 2, so an entry
            // rebuilt or swapped by the replay shows up in expectCountsAndOriginsKept().
            entry.useCount = 10 + i;
            storeEntry(state.names, i, entry);
        }
    }
    Names names() const { return namesOf(state.names, state.counts.nameCount); }
    CaseDictionary dictionary() { return CaseDictionary(state.run.fs, state.run.dataDirectory); }

    Names replay(const std::string& lines) {
        // The file must be in place before the replay, which takes its lines from disk.
        dir.writeText("ZORBIK.DCT", lines);
        dictionary().replay(state.names);
        return names();
    }

    // A replay may change the letters of a name and nothing else. The expected oldNumber is the
    // index itself, which table() leaves as the builder numbered it.
    void expectCountsAndOriginsKept() const {
        for (std::int32_t i = 1; i <= state.counts.nameCount; ++i) {
            NameEntry entry = entryAt(state.names, i);
            EXPECT_EQ(entry.useCount, 10 + i) << i;
            EXPECT_EQ(entry.oldNumber, i) << i;
        }
    }
};

TEST_F(CaseDictionaryTest, TheLastMatchingLineDecidesAndOtherLinesAreSkipped) {
    table({"Adams", "Mcdonald", "Smith"});
    // The empty line and ZZYZX find no entry. MCDONALD then rewrites entry 2, and McDonald still
    // finds it because the search ignores letter case, so the second spelling replaces the first.
    EXPECT_EQ(replay("\r\nZZYZX\r\nMCDONALD\r\nMcDonald\r\n"), (Names{"Adams", "McDonald", "Smith"}));
    expectCountsAndOriginsKept();
    // Names are numbered from 1. A line without a match must not be written to index 0, which
    // would fill these sixteen zero bytes.
    EXPECT_EQ(nameField(entryAt(state.names, 0)), std::string(16, '\0')) << "element 0 untouched";
}

TEST_F(CaseDictionaryTest, ALongLineActsAsItsFirstSixteenCharacters) {
    table({"Adams", "Vanderwesthuizen", "Vanderwesthuizer"});
    // The line has 20 characters and its first 16 spell VANDERWESTHUIZEN. The neighbour differs in
    // the sixteenth letter alone, so cutting one character too early could not tell the two
    // entries apart.
    EXPECT_EQ(replay("VANDERWESTHUIZENABCD\r\n"), (Names{"Adams", "VANDERWESTHUIZEN", "Vanderwesthuizer"}));
    EXPECT_EQ(nameField(entryAt(state.names, 2)), "VANDERWESTHUIZEN");
}

TEST_F(CaseDictionaryTest, TheThreeLineEnds) {
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"CR LF", "ADAMS\r\nbrown\r\nClArK\r\n"},
        {"LF", "ADAMS\nbrown\nClArK\n"},
        {"none after the last line", "ADAMS\r\nbrown\nClArK"},
    };
    for (const auto& c : cases) {
        table({"Adams", "Brown", "Clark"});
        // The third text mixes CR LF, a bare LF and an open last line, so the line end has to be
        // recognised line by line and not once for the file.
        EXPECT_EQ(replay(c.text), (Names{"ADAMS", "brown", "ClArK"})) << c.what;
        // The table is let go before the next pass builds a new one in the same state.
        state.names.release();
    }
}

TEST_F(CaseDictionaryTest, ACaseDuplicateGetsOnlyTheLowerEntryChanged) {
    // Alphabetised, Brown and BROWN compare equal; the search finds the lower index only.
    table({"Adams", "BROWN", "Brown", "Clark"});
    // The line equals both entry 2 and entry 3 when case is ignored. Entry 2 takes the new
    // spelling and entry 3 keeps Brown, so two entries that differ in case are never both
    // rewritten by one line.
    EXPECT_EQ(replay("brown\r\n"), (Names{"Adams", "brown", "Brown", "Clark"}));
    expectCountsAndOriginsKept();
}

TEST_F(CaseDictionaryTest, TrailingBlanksAndTheBlankPaddingCompareEqual) {
    table({"Mary", "Mary Ann"});
    // Stored names are padded to 16, so MARY with three blanks equals the padded Mary. It must not
    // match Mary Ann as a mere beginning of it; the second line does that with its full text.
    EXPECT_EQ(replay("MARY   \r\nmary ann\r\n"), (Names{"MARY", "mary ann"}));
}

TEST_F(CaseDictionaryTest, OnlyLettersAToZAreFolded) {
    table({"\x84rlig", "Zoe"});  // a-umlaut of the PC character set, never folded
    // The first bytes, 0x84 and 0x8E, are the two cases of one letter but lie outside A to Z, so
    // they count as different and the line is skipped. ZOE shows that the replay goes on after it.
    EXPECT_EQ(replay("\x8ERLIG\r\nZOE\r\n"), (Names{"\x84rlig", "ZOE"}));
}

TEST_F(CaseDictionaryTest, NoDictionaryNoChangeAndNoFile) {
    table({"Adams", "Mcdonald"});
    // The fixture's replay() is avoided here because it would create the very file whose absence
    // is tested.
    dictionary().replay(state.names);
    EXPECT_EQ(names(), (Names{"Adams", "Mcdonald"}));
    EXPECT_FALSE(dir.exists("ZORBIK.DCT"));
}

TEST_F(CaseDictionaryTest, ADictionaryInAnotherLetterCaseIsFound) {
    table({"Adams"});
    // Written directly under a lower-case name, since the fixture's replay() uses the upper-case
    // one.
    dir.writeText("zorbik.dct", "ADAMS\r\n");
    dictionary().replay(state.names);
    EXPECT_EQ(names(), (Names{"ADAMS"}));
}

TEST_F(CaseDictionaryTest, AnEmptyTableMatchesNothing) {
    table({});
    // With a count of 0 there is no entry to compare, and the search must end without touching
    // index 0.
    EXPECT_NO_THROW(replay("ADAMS\r\n"));
    EXPECT_EQ(nameField(entryAt(state.names, 0)), std::string(16, '\0'));
}

TEST_F(CaseDictionaryTest, AppendWritesTheTrimmedNameWithCrLfAndCreatesTheFile) {
    dictionary().append("McDonald        ");
    EXPECT_EQ(dir.readText("ZORBIK.DCT"), "McDonald\r\n");
    dictionary().append("van Dyke");
    // Blanks at the end are padding and go, while blanks at the front belong to the name and stay,
    // as the last expected line shows.
    dictionary().append("  de la Cruz  ");
    EXPECT_EQ(dir.readText("ZORBIK.DCT"), "McDonald\r\nvan Dyke\r\n  de la Cruz\r\n");
}

TEST_F(CaseDictionaryTest, AppendKeepsAnExistingFileInAnotherLetterCase) {
    dir.writeText("Zorbik.Dct", "Adams\r\n");
    dictionary().append("BROWN ");
    // On a file system that tells letter case apart, an append that ignored the existing spelling
    // would leave a second file in this listing.
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"Zorbik.Dct"}));
    EXPECT_EQ(dir.readText("Zorbik.Dct"), "Adams\r\nBROWN\r\n");
}

TEST_F(CaseDictionaryTest, AnAppendedLineIsReplayedInTheNextRun) {
    table({"Adams", "Mcdonald"});
    dictionary().append("McDonald");
    // This is a second CaseDictionary object, so the spelling can reach it through the file alone.
    dictionary().replay(state.names);
    EXPECT_EQ(names(), (Names{"Adams", "McDonald"}));
}

TEST_F(CaseDictionaryTest, AnAppendEndsALastLineLeftOpenSoThatBothChoicesReplay) {
    const struct {
        const char* what;
        std::string before;
        std::string after;
    } cases[] = {
        {"no line end", "MeSHda", "MeSHda\r\nmCDoNAld\r\n"},
        {"a lone CR", "MeSHda\r", "MeSHda\r\nmCDoNAld\r\n"},
        {"LF", "MeSHda\n", "MeSHda\nmCDoNAld\r\n"},
        {"CR LF", "MeSHda\r\n", "MeSHda\r\nmCDoNAld\r\n"},
    };
    for (const auto& c : cases) {
        dir.writeText("ZORBIK.DCT", c.before);
        dictionary().append("mCDoNAld");
        // Without the added line end the two names would run together as MeSHdamCDoNAld and match
        // neither entry. A lone CR is completed by an LF, and an existing LF end is left as it is.
        EXPECT_EQ(dir.readText("ZORBIK.DCT"), c.after) << c.what;
        table({"Mcdonald", "Meshda"});
        dictionary().replay(state.names);
        EXPECT_EQ(names(), (Names{"mCDoNAld", "MeSHda"})) << c.what;
        state.names.release();
    }
}

TEST_F(CaseDictionaryTest, AnAppendIsSyncedBeforeItsCheckedClose) {
    // The wrapper counts operations by kind across the three appends, so the expected numbers
    // below are running totals.
    FaultFileSystem faulty(posix);
    CaseDictionary(faulty, dir.dir()).append("McDonald");
    EXPECT_EQ(faulty.count(FileOp::Sync), 2) << "the new file, and the directory entry of it";
    EXPECT_EQ(faulty.count(FileOp::Close), 2) << "the file's, and the directory's after its sync";
    CaseDictionary(faulty, dir.dir()).append("van Dyke");
    EXPECT_EQ(faulty.count(FileOp::Sync), 3) << "the file alone";

    // The first append made two closes and the second one more, so the fourth is the close of the
    // file in the third append.
    faulty.failAt(FileOp::Close, 4);
    try {
        CaseDictionary(faulty, dir.dir()).append("de la Cruz");
        ADD_FAILURE() << "a failed close must not pass unnoticed";
    } catch (const FileError& error) {
        EXPECT_EQ(error.operation, "close");
        EXPECT_EQ(error.path, dir.file("ZORBIK.DCT"));
    }
    EXPECT_EQ(faulty.count(FileOp::Sync), 4) << "synced before the close";
    // The third line is on disk although the close failed: the error reports the failure and does
    // not take the written bytes back.
    EXPECT_EQ(dir.readText("ZORBIK.DCT"), "McDonald\r\nvan Dyke\r\nde la Cruz\r\n");
}

}  // namespace
}  // namespace vc::test

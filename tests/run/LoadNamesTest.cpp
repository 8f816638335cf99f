// The loading phase on a temporary database: names recased into their elements, the record
// counts, and the ends it takes on a short name file, on too many names for 16-bit name
// numbers and on a table that cannot be created, none of which touches a file.
#include <gtest/gtest.h>

#include <cstring>

#include "app/ProgramEnd.h"
#include "paf/DamagedFile.h"
#include "paf/PafFiles.h"
#include "run/LoadMessages.h"
#include "run/LoadNames.h"
#include "screen/ProgressGauge.h"
#include "tests/run/PhaseFixture.h"

namespace vc::test {
namespace {

// Name files, good and damaged, are loaded from a temporary directory, and the table, the record
// counts, the screen and the files on disk are checked afterwards. Loads that should succeed call
// loadNames directly. Loads that should fail go through endCode, which runs them inside
// runOnScreen so that the failure is drawn and arrives as a ProgramEnd. Most tests compare the
// files before and after, as a failed load may not change or create one. The last two tests call
// the functions that build the message lines, without a database.
constexpr char kBar = static_cast<char>(223);

// Returns the exit code carried by ProgramEnd. ADD_FAILURE marks the test as failed but does not
// leave the function, so a value must follow; -1 differs from the code 1 the callers expect.
int endCode(RunState& state) {
    try {
        runOnScreen(state.progress, [&] { loadNames(state.progress, state.database); });
    } catch (const ProgramEnd& end) {
        return end.exitCode;
    }
    ADD_FAILURE() << "the program did not end";
    return -1;
}

TEST(LoadNames, StoresEveryNameRecasedWithItsRecordNumber) {
    PhaseFixture f;
    // The explicit length keeps the bytes behind the embedded NUL, where a plain literal would end
    // after SMITH. The stored name must stop at that NUL and be filled with blanks. CHRISTOPHERS
    // OR Z and the row of Q have 17 characters, one more than the name field holds, and lose their
    // last one.
    auto names = nameFile({std::string("SMITH\0XYZ\x01junk", 15), "MARY ANN", "CHRISTOPHERS OR Z", "VAN DYKE",
                           "MCDONALD", std::string(17, 'Q')});
    // The header takes the first 21 bytes, so these offsets lie in the record of the first name.
    names[21 + 0] = 5;   // the links of the file are not used
    names[21 + 19] = 3;
    f.dir.write("NAME2.DAT", names);
    f.dir.write("INDIV2.DAT", individualFile({{}, {}, {}, {}}));
    f.dir.write("MARR2.DAT", marriageFile({{}, {}}));
    // The prefix listed here is what keeps "van" in small letters in "van Dyke"; the setting on
    // the next line governs the capital D of "McDonald".
    f.dir.writeText("ZORBIK.PFX", "van\r\n");
    f.state.caseRules.capitalAfterMc = -1;
    // Taken after both record files are written, so loading has no missing file to create and the
    // comparison can be exact.
    auto before = f.files();

    loadNames(f.state.progress, f.state.database);

    EXPECT_EQ(f.state.counts.nameCount, 6);
    EXPECT_EQ(f.state.counts.individualCount, 4);
    EXPECT_EQ(f.state.counts.marriageCount, 2);
    const char* expected[] = {"Smith           ", "Mary Ann        ", "Christophers or ", "van Dyke        ",
                              "McDonald        ", "Qqqqqqqqqqqqqqqq"};
    for (std::int32_t i = 1; i <= 6; ++i) {
        NameEntry e = f.entry(i);
        EXPECT_EQ(nameField(e), expected[i - 1]) << i;
        EXPECT_EQ(e.useCount, 0);
        EXPECT_EQ(e.oldNumber, i);
        EXPECT_EQ(e.leftLink, 0);
        EXPECT_EQ(e.rightLink, 0);
        EXPECT_EQ(e.newNumber, 0);
    }
    NameEntry zero{};
    NameEntry first = f.entry(0);
    EXPECT_EQ(std::memcmp(&first, &zero, sizeof zero), 0) << "element 0 stands for no name";
    // count gives the highest index, not the number of elements: 6 stands for elements 0 to 6.
    EXPECT_EQ(f.state.names.count(), 6) << "N + 1 elements";

    EXPECT_TRUE(f.console.contains("Gathering information"));
    EXPECT_EQ(f.console.textAt(24, 1, 56), std::string(kGaugeScale));
    EXPECT_EQ(f.console.textAt(25, 1, 57), "  100 " + std::string(50, kBar) + " ");
    EXPECT_EQ(f.files(), before) << "loading writes nothing";
}

TEST(LoadNames, MissingIndividualAndMarriageFilesAreCreatedEmpty) {
    PhaseFixture f;
    f.dir.write("NAME2.DAT", nameFile({"SMITH"}));
    loadNames(f.state.progress, f.state.database);
    EXPECT_EQ(f.state.counts.individualCount, 0);
    EXPECT_EQ(f.state.counts.marriageCount, 0);
    EXPECT_EQ(f.dir.listing(), (std::vector<std::string>{"INDIV2.DAT", "MARR2.DAT", "NAME2.DAT"}));
    // The new files have no bytes, not even a header, and their record counts are still taken as
    // 0.
    EXPECT_TRUE(f.dir.read("INDIV2.DAT").empty());
    EXPECT_TRUE(f.dir.read("MARR2.DAT").empty());
}

TEST(LoadNames, ACountOfZeroGivesATableOfOneZeroElement) {
    PhaseFixture f;
    // A header that counts 0 names is a valid file. This differs from a file with no bytes, which
    // is refused as damaged.
    f.dir.write("NAME2.DAT", headerRecord(0, 21));
    loadNames(f.state.progress, f.state.database);
    EXPECT_EQ(f.state.counts.nameCount, 0);
    EXPECT_TRUE(f.state.names.created());
    EXPECT_EQ(f.state.names.count(), 0) << "element 0 alone";
    NameEntry zero{};
    NameEntry only = f.entry(0);
    EXPECT_EQ(std::memcmp(&only, &zero, sizeof zero), 0);
    EXPECT_EQ(f.console.textAt(24, 1, 56), std::string(kGaugeScale));
    EXPECT_EQ(f.console.rowText(25), std::string(80, ' ')) << "no steps";
}

TEST(LoadNames, TheLargestCountThatNameNumbersReachIsLoaded) {
    PhaseFixture f;
    // The last name alone differs from the rest, so finding it at 32767 shows that the highest
    // signed 16-bit number reaches its own element and does not wrap.
    std::vector<std::string> names(kMaxNameCount, "ABC");
    names.back() = "LAST ONE";
    f.dir.write("NAME2.DAT", nameFile(names));
    loadNames(f.state.progress, f.state.database);
    EXPECT_EQ(f.state.counts.nameCount, 32767);
    EXPECT_EQ(nameField(f.entry(32767)), "Last One        ");
    EXPECT_EQ(f.entry(32767).oldNumber, 32767);
}

// A name file that does not bear out its header is damaged: the load stops with the reason
// on the screen before anything is written, and INDIV2.DAT or MARR2.DAT are not created.
TEST(LoadNames, ADamagedNameFileIsRefusedOnTheScreenAndChangesNothing) {
    const auto names = nameFile({"SMITH", "JONES", "BROWN"});
    // Each case spoils the same good file of 84 bytes, a header and three names of 21 bytes each.
    // Cutting 21 bytes removes a whole name and leaves 2 records, cutting 1 leaves the last name
    // with 20 bytes, and cutting all but 7 leaves part of the header. The reported reason depends
    // on which of these it is.
    const struct {
        const char* what;
        std::size_t cut;    // bytes taken off the end
        char countDigit;    // header byte 1, 0 to keep it
        std::vector<std::string> shown;
    } cases[] = {
        {"the last name missing", 21, 0,
         {"The header of NAME2.DAT counts 3 records,", "but the file holds 2 records.", "The header is damaged"}},
        {"the last name cut short", 1, 0,
         {"NAME2.DAT is damaged: its header counts 3 names,", "but the last of them is cut short."}},
        {"one more name announced", 0, '4', {"The header of NAME2.DAT counts 4 records,"}},
        {"only the header, cut short", names.size() - 7, 0,
         {"NAME2.DAT is damaged: the file ends within its header, after 7 bytes."}},
        {"an empty file", names.size(), 0, {"NAME2.DAT is damaged: the file is empty, without even a header."}},
    };
    for (const auto& c : cases) {
        // A new fixture for each case, so that neither the screen nor a table from the case before
        // can satisfy a check.
        PhaseFixture f;
        auto bytes = names;
        bytes.resize(bytes.size() - c.cut);
        // The test is for the value 0, not the digit '0'. The digit goes in after the cut and
        // leaves the file length alone, so '4' announces a name that is not there.
        if (c.countDigit) bytes[1] = static_cast<std::uint8_t>(c.countDigit);
        f.dir.write("NAME2.DAT", bytes);
        auto before = f.files();
        EXPECT_EQ(endCode(f.state), 1) << c.what;
        for (const std::string& line : c.shown) EXPECT_TRUE(f.console.contains(line)) << c.what << "\n" << f.console.dump();
        EXPECT_TRUE(f.console.contains("Nothing has been changed.")) << c.what;
        // That is the message of a sort over an empty table. A damaged file must be stopped long
        // before, in loading.
        EXPECT_FALSE(f.console.contains("Array bounds error")) << c.what;
        EXPECT_FALSE(f.state.names.created()) << c.what << ": refused before the table is made";
        EXPECT_EQ(f.files(), before) << c.what;
    }
}

// Name numbers are 16-bit signed: more than 32,767 names cannot be rewritten without losing
// references, so such a file is refused with a message, before the table is created.
TEST(LoadNames, MoreNamesThanNameNumbersReachAreRefusedAndNothingChanges) {
    // The first count over the limit, one well above it, and the largest signed 32-bit value.
    for (std::int64_t count : {32768LL, 40000LL, 2147483647LL}) {
        PhaseFixture f;
        auto bytes = nameFile({"SMITH", "JONES"});
        auto header = headerRecord(count, 21);
        // The header alone is replaced and the file still holds two names, so it also falls short
        // of its count. The expected message is the one about the limit, which therefore has to be
        // checked before the count is compared with the records present.
        std::copy(header.begin(), header.end(), bytes.begin());
        f.dir.write("NAME2.DAT", bytes);
        auto before = f.files();

        EXPECT_EQ(endCode(f.state), 1) << count;

        EXPECT_EQ(f.files(), before) << count;
        EXPECT_FALSE(f.state.names.created()) << "no table was created";
        EXPECT_EQ(f.console.rowText(1).substr(0, 20), "NAME2.DAT announces ");
        EXPECT_NE(f.console.rowText(1).find(groupedNumber(count) + " names"), std::string::npos) << f.console.dump();
        EXPECT_TRUE(f.console.contains("at most 32,767 names")) << f.console.dump();
        EXPECT_TRUE(f.console.contains("Nothing has been changed.")) << f.console.dump();
        EXPECT_FALSE(f.console.contains("Gathering information")) << "the screen was cleared";
        // The two opposite corners show the plain colours 7 on 0, so the clearing reached the
        // whole screen and not just the lines of the message.
        EXPECT_EQ(f.console.at(1, 1), (Cell{'N', 7, 0}));
        EXPECT_EQ(f.console.at(25, 80), (Cell{' ', 7, 0}));
    }
}

TEST(LoadNames, ATableThatCannotBeCreatedEndsWithItsMessageAndChangesNothing) {
    PhaseFixture f;
    // The two record files are left out on purpose: if loading got as far as opening them, they
    // would be created and the comparison at the end would fail.
    f.dir.write("NAME2.DAT", nameFile({"SMITH"}));
    auto before = f.files();
    // Every slot of the store taken: each creation takes the next one.
    for (int slot = 0; slot < RecordStore::kSlots; ++slot) ASSERT_GT(f.state.names.create(0), 0);

    EXPECT_EQ(endCode(f.state), 1) << "a failed run never ends as a success";

    // The message has 53 characters, and the 27 blanks make up the full row of 80.
    EXPECT_EQ(f.console.rowText(1), std::string("An error occurred while creating the array for names.") +
                                        std::string(27, ' '));
    // A printed number has its sign, or a blank when it is not negative, in front and a blank
    // behind. "Error was" and "-4 " therefore join without a gap and take 12 columns; the 13th is
    // empty screen.
    EXPECT_EQ(f.console.textAt(2, 1, 13), "Error was-4  ");
    EXPECT_EQ(f.console.rowText(3), std::string(80, ' '));
    EXPECT_EQ(f.console.rowText(24), std::string(80, ' ')) << "no gauge";
    EXPECT_EQ(f.console.at(2, 1), (Cell{'E', 7, 0}));
    EXPECT_EQ(f.files(), before) << "INDIV2.DAT and MARR2.DAT are not even created";
}

TEST(TableFailureLines, FollowTheCodeAndTheNumberOfNames) {
    const std::string first = "An error occurred while creating the array for names.";
    // With code -1 the number of names picks the advice: 8501 is told there are too many names,
    // while 8500 below is told to free memory. Both sides of the limit are tested.
    auto tooMany = tableFailureLines(-1, 8501);
    // An ASSERT, because the range and the indexes below need all ten lines to exist.
    ASSERT_EQ(tooMany.size(), 10u);
    EXPECT_EQ(std::vector<std::string>(tooMany.begin(), tooMany.begin() + 6),
              (std::vector<std::string>{first, "Error was lack of memory.", "",
                                        "You have too many names in the NAME2.DAT file for Vellumcraft!",
                                        "Contact the author for help:", ""}));
    for (std::size_t i = 6; i < 10; ++i) {
        EXPECT_FALSE(tooMany[i].empty()) << "contact line " << i;
        EXPECT_LE(tooMany[i].size(), 80u);
    }

    EXPECT_EQ(tableFailureLines(-1, 8500),
              (std::vector<std::string>{first, "Error was lack of memory.", "",
                                        "You did not have sufficient memory for Vellumcraft to load all your names.",
                                        "In 640K of RAM, you should be able to handle approximately 8500 names.",
                                        "You need to made more memory available to Vellumcraft.",
                                        "Remove TSR's or other programs from memory and run again."}));
    EXPECT_EQ(tableFailureLines(-2, 8500), (std::vector<std::string>{first, "Error was-2 "}));
    // For codes other than -1 the number of names makes no difference, even above 8500.
    EXPECT_EQ(tableFailureLines(-2, 9000), (std::vector<std::string>{first, "Error was-2 "}));
    EXPECT_EQ(tableFailureLines(-3, 1), (std::vector<std::string>{first, "Error was-3 "}));
}

TEST(NameLimitLines, NameTheCountAndTheLimitAndFitTheScreen) {
    auto lines = nameLimitLines(40000);
    EXPECT_EQ(lines.front(), "NAME2.DAT announces 40,000 names.");
    // The largest count gives the longest number, so if these lines fit in 80 columns, those for
    // smaller counts do too.
    for (const std::string& line : nameLimitLines(2147483647)) EXPECT_LE(line.size(), 80u) << line;
    EXPECT_EQ(groupedNumber(32767), "32,767");
    EXPECT_EQ(groupedNumber(2147483647), "2,147,483,647");
    // Three digits get no comma, six get one and none in front, and a minus sign stays outside the
    // grouping.
    EXPECT_EQ(groupedNumber(999), "999");
    EXPECT_EQ(groupedNumber(100000), "100,000");
    EXPECT_EQ(groupedNumber(-1234567), "-1,234,567");
    EXPECT_EQ(printedNumber(-2), "-2 ");
    EXPECT_EQ(printedNumber(7), " 7 ");
}

}  // namespace
}  // namespace vc::test

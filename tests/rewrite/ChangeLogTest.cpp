// The change log: the section a rewrite by the program adds (a merge, a deletion, a new
// spelling, letter cases, a name dropped as unused), sections appended run after run, the
// time stamp with its offset, and a log that a link stands in refused.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <regex>

#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "rewrite/ChangeLog.h"
#include "tests/support/NameTableBuilder.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"

namespace vc::test {
namespace {

// Names 1 Name, 2 ADAMS, 3 Baker, 4 Cole, 5 DAVIS, 6 Unused, 7 Evans; every name but Name and
// Unused used, Baker twice. In the name list: Adams, Baker, Cole, Davis, Evans, Name, Unused.
void writeFamily(const TempDir& dir) {
    IndividualSpec one;
    one.refs = {{0, 2}, {2, 3}, {4, 4}};
    IndividualSpec two;
    two.refs = {{0, 5}, {2, 3}, {4, 7}};
    writeDatabase(dir, {"Name", "ADAMS", "Baker", "Cole", "DAVIS", "Unused", "Evans"}, {one, two}, {});
}

// Baker merged into Adams, Cole deleted, Davis respelled Davies, Evans typed as EVANS.
void editFamily(VirtualConsole& console) {
    console.keys({keys::F1, keys::Esc});
    console.key(keys::Down).key(keys::Enter).text("Adams").key(keys::Enter);
    console.key(keys::Down).key(keys::CtrlF10);
    console.key(keys::Down).key(keys::Enter).text("Davies").key(keys::Enter);
    console.key(keys::Down).key(keys::Enter).text("EVANS").key(keys::Enter);
    console.keys({keys::Esc, keys::Esc});
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

TEST(ChangeLog, TheProgramsRewriteAddsItsSectionWithEveryChange) {
    TempDir dir;
    writeFamily(dir);
    VirtualConsole console;
    editFamily(console);
    PosixFileSystem fs;
    const ProgramResult result = runProgramInProcess(console, fs, dir.dir());
    ASSERT_EQ(result.exitCode, 0) << result.fileError << console.dump();
    ASSERT_TRUE(console.contains("ZORBIK has finished.")) << console.dump();

    const std::vector<std::string> lines = linesOf(dir.readText("ZORBIK.LOG"));
    ASSERT_EQ(lines.size(), 11u) << dir.readText("ZORBIK.LOG");
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d\t.*)"))) << lines[0];
    EXPECT_EQ(lines[0].substr(25), "\trewrite started by the program");
    const std::string folder = dir.dir();
    const std::vector<std::string> expected = {
        "rules\tFirst letter case remains as is\tThe letter following Mc is NOT capitalized\t"
        "The letter following Mac is NOT capitalized",
        "names\t7 before\t4 after",
        "merged\tBaker\tinto\tAdams\t2 uses moved",
        "deleted\tCole\t1 use left empty",
        "letter case\tADAMS\tAdams",  // the rules' own recasing is a change of the stored text too
        "new spelling\tDAVIS\tDavies",
        "letter case\tEvans\tEVANS",
        "dropped as unused\tUnused",
        "previous database\t" + folder + "NAME2.OLD\t" + folder + "INDIV2.OLD\t" + folder + "MARR2.OLD",
        "",
    };
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), expected);
}

TEST(ChangeLog, ASecondRunAppendsAndKeepsTheFirstSection) {
    TempDir dir;
    writeFamily(dir);
    PosixFileSystem fs;
    {
        VirtualConsole console;
        editFamily(console);
        ASSERT_EQ(runProgramInProcess(console, fs, dir.dir()).exitCode, 0) << console.dump();
    }
    const std::string first = dir.readText("ZORBIK.LOG");
    {
        VirtualConsole console;
        console.keys({keys::F1, '1', keys::Esc, keys::Esc});  // rule 1 on, then no edit
        ASSERT_EQ(runProgramInProcess(console, fs, dir.dir()).exitCode, 0) << console.dump();
    }
    const std::string both = dir.readText("ZORBIK.LOG");
    ASSERT_EQ(both.substr(0, first.size()), first);
    const std::vector<std::string> second = linesOf(both.substr(first.size()));
    ASSERT_GE(second.size(), 4u) << both;
    EXPECT_EQ(second[1], "rules\tFirst letter ALWAYS capitialized\tThe letter following Mc is NOT capitalized\t"
                         "The letter following Mac is NOT capitalized");
    EXPECT_EQ(second[2], "names\t4 before\t4 after");
    EXPECT_EQ(second[3].rfind("previous database\t", 0), 0u) << "no change, nothing dropped: " << second[3];
}

// The changes told are the standing ones, in the order of their records: a name changed
// again is told once, at its last record; a withdrawn record tells nothing.
TEST(ChangeLog, TellsTheStandingChangeOfEachNameInTheOrderOfItsRecord) {
    TempDir dir;
    writeFamily(dir);
    PosixFileSystem fs;
    Database database(fs);
    database.directory = dir.dir();
    database.counts.nameCount = 7;
    buildNameTable(database.names, std::vector<TableRow>{{"Name", 0}, {"ADAMS", 1}, {"Baker", -2}, {"Cole", -1},
                                                         {"DAVIS", 1}, {"Unused", 0}, {"Evans", -1}});
    ChangeList changes;
    changes.openInMemory();
    changes.append(3, 4);   // Baker into Cole, then
    changes.append(4, 0);   // Cole deleted, and
    changes.append(3, 2);   // Baker into ADAMS after all
    changes.append(5, 0);   // withdrawn below
    changes.append(7, 40);  // a new name beyond the names is a deletion
    changes.withdraw(4);
    const RewriteRecord record = describeRewrite(database, changes, "a test");
    ASSERT_EQ(record.changes.size(), 3u);
    const struct {
        LoggedKind kind;
        const char* oldText;
        const char* newText;
        std::int64_t uses;
    } expected[] = {
        {LoggedKind::Deleted, "Cole", "", 1},
        {LoggedKind::Merged, "Baker", "ADAMS", 2},
        {LoggedKind::Deleted, "Evans", "", 1},
    };
    for (std::size_t i = 0; i < record.changes.size(); ++i) {
        EXPECT_EQ(record.changes[i].kind, expected[i].kind) << i;
        EXPECT_EQ(record.changes[i].oldText, expected[i].oldText) << i;
        EXPECT_EQ(record.changes[i].newText, expected[i].newText) << i;
        EXPECT_EQ(record.changes[i].uses, expected[i].uses) << i;
    }
    EXPECT_EQ(record.dropped, std::vector<NameText>{"Unused"});
}

// A stored text is its field up to the first NUL, at most 16 bytes, without its trailing
// blanks; a name is told of only where the table's text differs from that. The same answer
// whether the records are those the load kept or read from NAME2.DAT again.
TEST(ChangeLog, ComparesTheTableWithTheStoredTextAsTheLoadReadsIt) {
    const struct {
        const char* what;
        std::vector<std::uint8_t> field;  // the stored bytes from the text's start
        const char* table;
        bool told;
        const char* stored;  // the old text told, when told
    } cases[] = {
        {"blanks before the NUL", {'C', 'o', 'l', 'e', ' ', ' ', 0}, "Cole", false, ""},
        {"bytes after the NUL", {'D', 'u', 'n', 'n', 0, 'x', 'y', 'z'}, "Dunn", false, ""},
        {"16 bytes and no NUL", {'A', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q'},
         "Abcdefghijklmnop", false, ""},
        {"the 16th byte differs", {'A', 'b', 'c', 'd', 'e', 'f', 'g', 'h', 'i', 'j', 'k', 'l', 'm', 'n', 'o', 'p', 'q'},
         "Abcdefghijklmnoq", true, "Abcdefghijklmnop"},
        {"the table's text is longer", {'E', 'v', 'e', 0}, "Evel", true, "Eve"},
        {"the table's text is shorter", {'E', 'v', 'e', 'l', 0}, "Eve", true, "Evel"},
        {"a letter case", {'A', 'M', 'E', 'S', 0}, "Ames", true, "AMES"},
        {"an empty field", {0, 'Z'}, "", false, ""},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeDatabase(dir, {"Name", "Placeholder"}, {}, {});
        std::vector<std::uint8_t> file = dir.read("NAME2.DAT");
        const std::size_t text = 2 * 21 + 2;  // record 2's text field
        std::fill(file.begin() + static_cast<std::ptrdiff_t>(text), file.begin() + static_cast<std::ptrdiff_t>(text + 17), 0);
        std::copy(c.field.begin(), c.field.end(), file.begin() + static_cast<std::ptrdiff_t>(text));
        dir.write("NAME2.DAT", file);
        PosixFileSystem fs;
        Database database(fs);
        database.directory = dir.dir();
        database.counts.nameCount = 2;
        buildNameTable(database.names, std::vector<TableRow>{{"Name", 0}, {c.table, 1}});
        ChangeList changes;
        changes.openInMemory();
        for (const bool kept : {false, true}) {
            database.storedNameRecords = kept ? file : std::vector<std::uint8_t>{};
            if (kept) dir.write("NAME2.DAT", {});  // the kept records alone answer
            const RewriteRecord record = describeRewrite(database, changes, "a test");
            ASSERT_EQ(record.changes.size(), c.told ? 1u : 0u) << c.what << (kept ? ", kept" : ", read again");
            if (c.told) {
                EXPECT_EQ(record.changes[0].oldText, c.stored) << c.what;
                EXPECT_EQ(record.changes[0].newText, c.table) << c.what;
            }
            EXPECT_TRUE(record.dropped.empty()) << c.what;
        }
    }
}

TEST(ChangeLog, TheTimeInIso8601WithItsOffset) {
    const char* previous = std::getenv("TZ");
    const std::string saved = previous ? previous : "";
    const struct {
        const char* zone;
        const char* expected;
    } cases[] = {
        {"UTC0", "2027-01-02T14:04:05+00:00"},
        {"CET-1", "2027-01-02T15:04:05+01:00"},
        {"NST+3:30", "2027-01-02T10:34:05-03:30"},
    };
    for (const auto& c : cases) {
        ::setenv("TZ", c.zone, 1);
        ::tzset();
        EXPECT_EQ(isoLocalTime(1798898645), c.expected) << c.zone;
    }
    if (previous)
        ::setenv("TZ", saved.c_str(), 1);
    else
        ::unsetenv("TZ");
    ::tzset();
}

TEST(ChangeLog, IsNeverWrittenThroughALink) {
    TempDir dir;
    TempDir elsewhere;
    elsewhere.writeText("target", "kept\n");
    std::filesystem::create_symlink(elsewhere.file("target"), dir.path() / "ZORBIK.LOG");
    PosixFileSystem fs;
    EXPECT_THROW(logEvent(fs, dir.dir(), "a line"), FileError);
    EXPECT_EQ(elsewhere.readText("target"), "kept\n");
}

}  // namespace
}  // namespace vc::test

// --similar: the groups of a small database in the screen's order with their numbers, counts
// and names written as --list writes them; the same groups as F3 shows in the whole program;
// nothing written; and the exits it shares with --list.
#include <gtest/gtest.h>

#include "platform/AsciiLetters.h"
#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "shell/ListCommand.h"
#include "shell/SimilarCommand.h"
#include "store/NameEntry.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {
namespace {

// Names 1 Name, 2 SMYTH, 3 Smith, 4 Hart\wel, 5 HARTWELL, 6 Hartwell, 7 Jones, 8 Unused, 9 unused.
void writeFamily(const TempDir& dir) {
    IndividualSpec a{{{0, 3}, {2, 5}, {4, 6}, {6, 6}}, false, {}};
    IndividualSpec b{{{0, 2}, {2, 4}, {4, 6}, {6, 7}}, false, {}};
    IndividualSpec deleted{{{0, 2}, {2, 2}, {4, 2}}, true, {}};
    MarriageSpec m{{{10, 3}, {12, 5}}, false, {}};
    writeDatabase(dir, {"Name", "SMYTH", "Smith", "Hart\\wel", "HARTWELL", "Hartwell", "Jones", "Unused", "unused"},
                  {a, b, deleted}, {m});
}

TEST(SimilarCommand, GroupsInTheScreensOrderEachLeaderFirst) {
    TempDir dir;
    writeFamily(dir);
    const Snapshot before = snapshot(dir);
    ToolRun run = runTool(runSimilarCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Hartwell is used 3 times, HARTWELL twice, Hart\wel once; Smith twice, SMYTH once (the
    // deleted individual counts nothing). The unused names and the special name are left out.
    // HARTWELL is Hartwell written otherwise, Hart\wel and SMYTH only look alike.
    EXPECT_EQ(linesOf(run.out), (std::vector<std::string>{"group\tnumber\tcount\tkind\tname", "1\t6\t3\tleader\tHartwell",
                                                          "1\t5\t2\tsame\tHARTWELL", "1\t4\t1\talike\tHart\\x5Cwel",
                                                          "2\t3\t2\tleader\tSmith", "2\t2\t1\talike\tSMYTH"}));
    EXPECT_EQ(snapshot(dir), before);
}

// A row of the table or of the screen as "group|NAME|count|kind", the name's letters folded
// (the screen shows them recased) and a group number only on a group's first row.
std::string rowKey(const std::string& group, std::string name, const std::string& count, const std::string& kind) {
    for (std::size_t at = name.find("\\x5C"); at != std::string::npos; at = name.find("\\x5C")) name.replace(at, 4, "\\");
    return group + "|" + upperAscii(trimTrailingBlanks(name)) + "|" + count + "|" + kind;
}

// The kind a row of the screen shows after its count: nothing for a leader.
std::string kindShown(const std::string& label) {
    const std::size_t start = label.find_first_not_of(' ');
    if (start == std::string::npos) return "leader";
    return label.compare(start, 4, "same") == 0 ? "same" : label.compare(start, 5, "alike") == 0 ? "alike" : label;
}

TEST(SimilarCommand, TheSameGroupsAsTheScreenShows) {
    TempDir dir;
    writeFamily(dir);
    ToolRun run = runTool(runSimilarCommand, dir.dir());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> fromTool;
    std::string lastGroup;
    for (const std::string& line : linesOf(run.out)) {
        if (line.rfind("group", 0) == 0) continue;
        std::vector<std::string> cells;
        for (std::size_t at = 0, tab;; at = tab + 1) {
            tab = line.find('\t', at);
            cells.push_back(line.substr(at, tab - at));
            if (tab == std::string::npos) break;
        }
        fromTool.push_back(rowKey(cells[0] == lastGroup ? "" : cells[0], cells[4], cells[2], cells[3]));
        lastGroup = cells[0];
    }

    VirtualConsole console;
    std::vector<std::string> shown;
    console.keys({keys::F1, keys::Esc, keys::F3}).check([&] {
        for (int row = 1; row <= 20; ++row) {
            const std::string text = console.textAt(row, 1, 60);
            if (text.find_first_not_of(' ') == std::string::npos) continue;
            const bool leader = text[4] != ' ';
            const std::string group = leader ? text.substr(0, 5).substr(text.find_first_not_of(' ')) : "";
            const std::string name = text.substr(leader ? 7 : 9, 16);
            const std::string rest = text.substr(leader ? 25 : 25, 7);
            shown.push_back(rowKey(group, name, rest.substr(rest.find_first_not_of(' ')), kindShown(text.substr(32))));
        }
    });
    console.key(keys::AltF5);
    PosixFileSystem fs;
    runProgramInProcess(console, fs, dir.dir());
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown, fromTool);
}

TEST(SimilarCommand, HonoursTheNamesMarkedNotTheSame) {
    TempDir dir;
    writeFamily(dir);
    dir.writeText("ZORBIK.NOT", "a line of someone else's\r\napart\tHart\\wel\tHartwell\r\napart\tSMYTH\tSmith\r\n");
    ToolRun run = runTool(runSimilarCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(linesOf(run.out), (std::vector<std::string>{"group\tnumber\tcount\tkind\tname", "1\t6\t3\tleader\tHartwell",
                                                          "1\t5\t2\tsame\tHARTWELL"}));
}

// Del in F3, then a new run: the pair is apart on the screen and in --similar alike.
TEST(SimilarCommand, ANameMarkedNotTheSameOnTheScreenStaysApartInTheNextRun) {
    TempDir dir;
    writeFamily(dir);
    PosixFileSystem fs;
    {
        VirtualConsole console;
        // Rows: 1 Hartwell (3), 2 its twin (2), 3 Hart\wel, 4 Smith, 5 Smyth.
        console.keys({keys::F1, keys::Esc, keys::F3, keys::Down, keys::Down, keys::Del}).check([&] {
            EXPECT_NE(console.textAt(3, 1, 60).find("not the same"), std::string::npos) << console.dump();
        });
        console.keys({keys::Esc, keys::AltF5});
        runProgramInProcess(console, fs, dir.dir());
    }
    ToolRun run = runTool(runSimilarCommand, dir.dir());
    EXPECT_EQ(linesOf(run.out), (std::vector<std::string>{"group\tnumber\tcount\tkind\tname", "1\t6\t3\tleader\tHartwell",
                                                          "1\t5\t2\tsame\tHARTWELL", "2\t3\t2\tleader\tSmith",
                                                          "2\t2\t1\talike\tSMYTH"}));
    VirtualConsole console;
    console.keys({keys::F1, keys::Esc, keys::F3}).check([&] {
        EXPECT_EQ(console.textAt(3, 1, 30), "    2  Smith                  ") << console.dump();
        EXPECT_FALSE(console.contains("Hart\\wel"));
    });
    console.keys({keys::Esc, keys::AltF5});
    runProgramInProcess(console, fs, dir.dir());
}

TEST(SimilarCommand, NoGroupsIsTheHeaderAlone) {
    TempDir dir;
    writeDatabase(dir, {"Name", "Smith", "Jones"}, {IndividualSpec{{{0, 2}, {2, 3}}, false, {}}}, {});
    ToolRun run = runTool(runSimilarCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "group\tnumber\tcount\tkind\tname\n");
}

TEST(SimilarCommand, EndsAsListEndsWhereItCannotRun) {
    struct Case {
        const char* what;
        void (*setUp)(const TempDir&);
    } cases[] = {
        {"no NAME2.DAT", [](const TempDir& dir) { dir.write("INDIV2.DAT", headerRecord(0, 92)); }},
        {"a header that announces more names than the file holds",
         [](const TempDir& dir) {
             writeDatabase(dir, {"Name", "Smith"}, {}, {});
             auto names = dir.read("NAME2.DAT");
             names[1] = '9';
             dir.write("NAME2.DAT", names);
         }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        c.setUp(dir);
        ToolRun similar = runTool(runSimilarCommand, dir.dir());
        ToolRun list = runTool(runListCommand, dir.dir());
        EXPECT_EQ(similar.exitCode, 2) << c.what;
        EXPECT_EQ(similar.exitCode, list.exitCode) << c.what;
        EXPECT_EQ(similar.err, list.err) << c.what;
        EXPECT_EQ(similar.out, "") << c.what;
    }
    ToolRun missing = runTool(runSimilarCommand, "/nonexistent/directory");
    EXPECT_EQ(missing.exitCode, 2);
}

}  // namespace
}  // namespace vc::test

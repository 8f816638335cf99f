// --apply against the program itself: each kind of script line gives, through the whole
// rewrite, the very files that the same change made in the name list gives; each refusal is
// the dialog's own, said on stderr, and writes nothing; a script with any refused line
// changes nothing and names every refused line.
#include <gtest/gtest.h>

#include "paf/Rotation.h"
#include "shell/ApplyCommand.h"
#include "tests/shell/ApplyTestSupport.h"

namespace vc::test {
namespace {

using keys::Down;
using keys::Enter;
using keys::Up;

// Down presses from the first cell to the Hartwell used once (number 6, stored HARTWELL):
// the order of the two twins is the sort's, read off the screen.
int downsToTheLesserTwin() {
    TempDir dir;
    writeApplyFamily(dir);
    VirtualConsole console;
    // Stays -1 when no row matches, which the caller must rule out before it builds key lists from
    // the result.
    int downs = -1;
    // F1 and Esc lead to the name list, and the check runs there, before the next key is taken.
    console.keys({keys::F1, keys::Esc}).check([&] {
        // The cursor starts on row 1, so a twin on row 2 is one press away. Both twins show as
        // Hartwell in the list; the 1 in the nineteenth column tells this one from the twin used
        // three times.
        for (int row = 1; row <= 7; ++row)
            if (console.textAt(row, 1, 19) == "Hartwell          1") downs = row - 1;
    });
    console.key(keys::AltF5);
    PosixFileSystem fs;
    runProgramInProcess(console, fs, dir.dir());
    return downs;
}

// Flattens the parts in order, so that a case can be read as moves, Enter, typed text, Enter.
std::vector<int> joined(std::vector<std::vector<int>> parts) {
    std::vector<int> keys;
    for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
    return keys;
}

// Moves count from the cell the cursor is on, not from the top. n must not be negative: the cast
// would turn -1 into an enormous length.
std::vector<int> downs(int n) { return std::vector<int>(static_cast<std::size_t>(n), Down); }
std::vector<int> ups(int n) { return std::vector<int>(static_cast<std::size_t>(n), Up); }

// Runs a script on one copy of the family and the matching keys on another, then compares the two
// directories.
TEST(ApplyCommand, EachChangingLineGivesTheBytesOfTheSameChangeInTheNameList) {
    const int twin = downsToTheLesserTwin();
    ASSERT_GE(twin, 0);
    // The key lists rely on the list's order: the two Hartwells at 0 and 1 presses down, Jones at
    // 2, Name at 3, Smith at 4, Smyth at 5, Unused at 6. The cursor stays on a changed name, so
    // ups(3) after a change to Smyth goes from 5 to 2, which is Jones.
    const struct {
        const char* what;
        // Fields are parted by tabs: the name's number, its count or the word merge or delete,
        // then the new name. The last case also has a heading line and CR LF line ends, which must
        // be accepted.
        std::string script;
        // The merge of the twins goes by way of Hartwellx. Typed directly, Hartwell is taken as a
        // change of letter case, as the case before it shows; once the name reads Hartwellx,
        // typing Hartwell merges.
        std::vector<int> keys;
        bool review;  // a replacement or deletion recorded: the change review comes up
    } cases[] = {
        {"a merge: Smyth typed as Smith", "3\t1\tSmith\n", joined({downs(5), {Enter}, typed("Smith"), {Enter}}), true},
        {"a new spelling", "4\t1\tJonas\n", joined({downs(2), {Enter}, typed("Jonas"), {Enter}}), false},
        {"a letter case, into ZORBIK.DCT", "2\t2\tSMITH\n", joined({downs(4), {Enter}, typed("SMITH"), {Enter}}),
         false},
        {"a deletion", "4\tdelete\tJones\n", joined({downs(2), {keys::CtrlF10}}), true},
        {"a merge into an unused name raises its count", "3\t1\tUnused\n",
         joined({downs(5), {Enter}, typed("Unused"), {Enter}}), true},
        {"a case twin typed as the other's text is a letter case", "6\t1\tHartwell\n",
         joined({downs(twin), {Enter}, typed("Hartwell"), {Enter}}), false},
        {"the merge word joins a case twin, as a text of its own does in the dialog", "6\tmerge\tHartwell\n",
         joined({downs(twin), {Enter}, typed("Hartwellx"), {Enter, Enter}, typed("Hartwell"), {Enter}}), true},
        {"a later line sees the earlier one: Smyth respelled, then Jones merged into it",
         "number\tcount\tname\r\n3\t1\tSmythe\r\n4\t1\tSmythe\r\n",
         joined({downs(5), {Enter}, typed("Smythe"), {Enter}, ups(3), {Enter}, typed("Smythe"), {Enter}}), true},
    };
    for (const auto& c : cases) {
        const std::string& script = c.script;
        const std::vector<int>& keys = c.keys;
        TempDir fromScript, fromList;
        writeApplyFamily(fromScript);
        writeApplyFamily(fromList);
        const ToolRun applied = applyScript(fromScript.dir(), script);
        EXPECT_EQ(applied.exitCode, 0) << c.what << "\n" << applied.err;
        VirtualConsole console;
        const ProgramResult program = runBrowser(fromList, keys, c.review, console);
        ASSERT_EQ(program.exitCode, 0) << c.what << program.fileError << console.dump();
        // Keys left over would mean that the program ended early or a screen did not come up, and
        // the comparison below would then prove little.
        ASSERT_TRUE(console.scriptDone()) << c.what;
        // The log is left out because it records what started the rewrite, which differs between
        // the two runs.
        EXPECT_EQ(fromScript.filesBesideTheLog(), fromList.filesBesideTheLog()) << c.what;
        // Two directories that were both left alone would also be equal, so this makes sure that
        // the names really changed.
        EXPECT_NE(fromScript.files().at("NAME2.DAT"), fromScript.files().at("NAME2.OLD")) << c.what;
    }
}

// Checks the refusal from both sides: first the script's message on stderr, then the same steps in
// the program, where the box must show the same lines.
TEST(ApplyCommand, EachRefusalIsTheDialogsOwnAndWritesNothing) {
    const struct {
        const char* what;
        std::string script;
        std::vector<int> keys;          // the same in the name list, up to its box
        std::vector<std::string> box;   // the box's lines, said on stderr on one line
        int line;
    } cases[] = {
        {"the special name", "1\t0\tNombre\n", joined({downs(3), {Enter}}),
         {"Name is a special case in the", "PAF database.  Therefore, you", "can not change it in anyway."}, 1},
        {"a merge into a marked name", "3\tdelete\t\n4\t1\tSmyth\n",
         joined({downs(5), {keys::CtrlF10}, ups(3), {Enter}, typed("Smyth"), {Enter}}),
         {"The replacement name is marked for", "replacement or deletion.  You cannot",
          "do this with this ZORBIK version."}, 2},
        {"a merge into a name merged itself", "3\t1\tSmith\n4\tmerge\tSmyth\n",
         joined({downs(5), {Enter}, typed("Smith"), {Enter}, ups(3), {Enter}, typed("Smyth"), {Enter}}),
         {"The replacement name is marked for", "replacement or deletion.  You cannot",
          "do this with this ZORBIK version."}, 2},
        // Unused keeps its count of 0 when it is merged: only its change marks it.
        {"a merge into an unused name merged itself", "7\t0\tJones\n3\t1\tUnused\n",
         joined({downs(6), {Enter}, typed("Jones"), {Enter}, ups(1), {Enter}, typed("Unused"), {Enter}}),
         {"The replacement name is marked for", "replacement or deletion.  You cannot",
          "do this with this ZORBIK version."}, 2},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeApplyFamily(dir);
        const Snapshot before = snapshot(dir);
        const ToolRun applied = applyScript(dir.dir(), c.script);
        EXPECT_EQ(applied.exitCode, 1) << c.what;
        std::string said;
        // Puts one blank between the box's lines, giving "...special case in the PAF database.
        // Therefore, you can not change...", as stderr has it.
        for (const std::string& line : c.box) said += (said.empty() ? "" : " ") + line;
        EXPECT_NE(applied.err.find("vellumcraft: standard input line " + std::to_string(c.line) + ": " + said), std::string::npos)
            << c.what << "\n" << applied.err;
        EXPECT_NE(applied.err.find("nothing was changed"), std::string::npos) << applied.err;
        EXPECT_EQ(snapshot(dir), before) << c.what << ": nothing written, no CHANGES.LST, no ZORBIK.DCT";

        // A fresh directory, so that the dialog starts from the same names as the script did.
        TempDir program;
        writeApplyFamily(program);
        VirtualConsole console;
        console.keys({keys::F1, keys::Esc});
        for (int key : c.keys) console.key(key);
        // The check has to come after the last key of the case and before Alt+F5, while the box is
        // still up. Lines are looked for one at a time because the box spreads them over rows.
        console.check([&] {
            for (const std::string& line : c.box) EXPECT_TRUE(console.contains(line)) << c.what << console.dump();
        });
        console.key(keys::AltF5);
        PosixFileSystem fs;
        runProgramInProcess(console, fs, program.dir());
    }
}

TEST(ApplyCommand, ANoteForWhatTheDialogAnswersWithABoxAndNoChange) {
    TempDir dir;
    writeApplyFamily(dir);
    const Snapshot before = snapshot(dir);
    // Unused has the count 0: the dialog's reminder; an empty name changes nothing either.
    const ToolRun applied = applyScript(dir.dir(), "7\tdelete\tUnused\n4\t1\t\n");
    // A note is not a refusal: the exit code stays 0, although no line led to a change.
    EXPECT_EQ(applied.exitCode, 0) << applied.err;
    EXPECT_NE(applied.err.find("line 1: note, nothing to do: Any name with a zero (0) count will be deleted from "
                               "NAME2.DAT without any action on your part"),
              std::string::npos)
        << applied.err;
    EXPECT_NE(applied.err.find("line 2: note, nothing to do: an empty name"), std::string::npos) << applied.err;
    EXPECT_EQ(applied.out, "No line of standard input changes a name: nothing was rewritten.\n");
    EXPECT_EQ(snapshot(dir), before);
}

// Mixes good and bad lines in one script, so that going on after the first refusal and holding
// back the good lines are both tested.
TEST(ApplyCommand, AllOrNothingEveryRefusedLineIsNamed) {
    TempDir dir;
    writeApplyFamily(dir);
    const Snapshot before = snapshot(dir);
    const ToolRun applied = applyScript(dir.dir(),
                                        "number\tcount\tname\n"
                                        "3\t1\tSmith\n"           // 2: good
                                        "99\t1\tNobody\n"         // 3: no such name
                                        "2\t2\tSMITH\n"           // 4: good, a letter case
                                        "3\t1\tJones\n"           // 5: Smyth changed by line 2 already
                                        "2\tdelete\t\n"           // 6: Smith has Smyth merged into it
                                        "4\t1\tA name far too long\n"  // 7: longer than 16
                                        "4\tmerge\tNobody\n"      // 8: no name stored so
                                        "4\tmerge\tJones\n"       // 9: into itself
                                        "5\t3\tHart\\well\n");    // 10: unreadable
    EXPECT_EQ(applied.exitCode, 1);
    std::vector<int> named;
    // The text searched for is 33 characters long, so the number starts at at + 33, and stoi stops
    // at the colon after it. The ++at keeps the next search from finding the same message again.
    for (std::size_t at = 0; (at = applied.err.find("vellumcraft: standard input line ", at)) != std::string::npos; ++at)
        named.push_back(std::stoi(applied.err.substr(at + 33)));
    EXPECT_EQ(named, (std::vector<int>{3, 5, 6, 7, 8, 9, 10})) << applied.err;
    EXPECT_NE(applied.err.find("7 lines are refused; nothing was changed"), std::string::npos) << applied.err;
    EXPECT_EQ(applied.out, "");
    EXPECT_EQ(snapshot(dir), before);
}

TEST(ApplyCommand, ADryRunSaysWhatEachLineWouldDoAndWritesNothing) {
    TempDir dir;
    writeApplyFamily(dir);
    const Snapshot before = snapshot(dir);
    const ToolRun run = applyScript(dir.dir(), "3\t1\tSmith\n4\t1\tJonas\n2\t2\tSMITH\n7\t0\tUnused\n5\tdelete\t\n",
                                    /*dryRun=*/true);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The 4 uses are Smyth's 1, which moves, and Hartwell's 3, which become empty. The new
    // spelling and the letter case add none.
    EXPECT_EQ(run.out,
              "line 1: Smyth (3): merge into Smith, 1 use moves\n"
              "line 2: Jones (4): new spelling Jonas\n"
              "line 3: Smith (2): letter case SMITH\n"
              "line 5: Hartwell (5): delete, 3 uses become empty\n"
              "4 changes: 1 merged, 1 respelled, 1 recased, 1 deleted; 4 uses move or become empty.  "
              "Nothing was written (--dry-run).\n");
    EXPECT_EQ(snapshot(dir), before);
}

TEST(ApplyCommand, TheSummaryAndTheChangeLogOfARun) {
    // The script lies in a directory of its own, apart from the database it changes.
    TempDir dir, scripts;
    writeApplyFamily(dir);
    scripts.writeText("names.tsv", "3\t1\tSmith\n4\tdelete\t\n");
    const std::string path = scripts.file("names.tsv");
    PosixFileSystem fs;
    // The script comes from the path here, and the text for standard input is empty.
    const ToolRun run = applyScript(fs, dir.dir(), "", false, path);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // No script line mentions Unused: a rewrite drops it because its count is 0, and the summary
    // counts it apart from the deletion of Jones.
    EXPECT_EQ(run.out, "Applied " + path + " to " + dir.dir() +
                           ": 1 merged, 0 respelled, 0 recased, 1 deleted, 1 dropped as unused; the previous "
                           "database is in NAME2.OLD, INDIV2.OLD and MARR2.OLD.\n");
    EXPECT_EQ(run.err, "");
    const std::string log = dir.readText("ZORBIK.LOG");
    // The log names the script by the path given, where a script from standard input is called
    // "standard input".
    EXPECT_NE(log.find("\trewrite started by --apply " + path + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\nmerged\tSmyth\tinto\tSmith\t1 use moved\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\ndeleted\tJones\t1 use left empty\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\nletter case\tHARTWELL\tHartwell\n"), std::string::npos) << "the rules' recasing: " << log;
    EXPECT_NE(log.find("\ndropped as unused\tUnused\n"), std::string::npos) << log;
    EXPECT_FALSE(dir.exists("CHANGES.LST"));
}

// Both directories get the same acceptable merge, so the refusal can come only from the state the
// database is in.
TEST(ApplyCommand, StopsWhereTheProgramWouldWaitForAKey) {
    // Records beyond the count of INDIV2.DAT: the program's notice would ask.
    TempDir beyond;
    writeApplyFamily(beyond);
    std::vector<std::uint8_t> individuals = beyond.read("INDIV2.DAT");
    // The bytes go on the end while the count in the file stays as it was, so the file holds more
    // than it claims.
    individuals.insert(individuals.end(), 92, 0);
    beyond.write("INDIV2.DAT", individuals);
    // An interrupted rotation: the program finishes it and shows what it did.
    TempDir interrupted;
    writeApplyFamily(interrupted);
    // New files beside the current ones, together with the rotation record, are what a rotation
    // cut short leaves behind.
    for (const char* base : {"NAME2", "INDIV2", "MARR2"})
        interrupted.write(std::string(base) + ".NEW", interrupted.read(std::string(base) + ".DAT"));
    interrupted.writeText(kRotationRecordName, kRotationRecordText);
    const struct {
        const TempDir& dir;
        const char* says;
    } cases[] = {
        {beyond, "press F1 at its notice"},
        {interrupted, "Start vellumcraft on that directory to finish it, then run --apply again."},
    };
    for (const auto& c : cases) {
        const Snapshot before = snapshot(c.dir);
        const ToolRun run = applyScript(c.dir.dir(), "3\t1\tSmith\n");
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Nothing was changed."), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
        // The interrupted directory must keep its record and its .NEW files, since the program
        // needs them to finish the rotation later.
        EXPECT_EQ(snapshot(c.dir), before);
    }
}

// The pair is marked as apart, yet the script asks for the merge outright, and that request wins
// without a refusal.
TEST(ApplyCommand, AMergeLineJoinsNamesMarkedNotTheSame) {
    TempDir dir;
    writeApplyFamily(dir);
    const std::string marks = "apart\tSmith\tSmyth\r\n";
    dir.writeText("ZORBIK.NOT", marks);
    const ToolRun applied = applyScript(dir.dir(), "3\tmerge\tSmith\n");
    EXPECT_EQ(applied.exitCode, 0) << applied.err;
    EXPECT_NE(dir.readText("ZORBIK.LOG").find("\nmerged\tSmyth\tinto\tSmith\t1 use moved\n"), std::string::npos);
    EXPECT_EQ(dir.readText("ZORBIK.NOT"), marks) << "the marks stay as the user left them";
}

}  // namespace
}  // namespace vc::test

// NAME2.NEW byte for byte, the rotation of the files with the state each failing step
// leaves behind, and the closing report.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "app/ClosingReport.h"
#include "app/ProgramEnd.h"
#include "paf/Rotation.h"
#include "rewrite/NameFile.h"
#include "rewrite/RotateFiles.h"
#include "tests/support/RewriteRig.h"

namespace vc::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// A blank, the digits, blanks to offset 10, the digit 0 at offset 11, nine blanks.
Bytes nameHeader(const std::string& digits) {
    // The pieces add up to 1 + 9 + 2 + 9 = 21 bytes, the length of a name record, so record n
    // starts at byte n * 21. More than nine digits would wrap the unsigned padding count.
    return bytesOf(" " + digits + std::string(9 - digits.size(), ' ') + " 0" + std::string(9, ' '));
}

// One 21-byte record: left link in bytes 0 and 1, low byte first, the name from byte 2 padded with
// zeros, right link in bytes 19 and 20. A link of 3 is stored as 03 00. The name must stay within
// 17 bytes, or the right link overwrites its end.
Bytes nameRecord(int left, const std::string& name, int right) {
    Bytes record(21, 0);
    record[0] = static_cast<std::uint8_t>(left & 0xFF);
    record[1] = static_cast<std::uint8_t>(left >> 8);
    std::copy(name.begin(), name.end(), record.begin() + 2);
    record[19] = static_cast<std::uint8_t>(right & 0xFF);
    record[20] = static_cast<std::uint8_t>(right >> 8);
    return record;
}

TEST(WriteNameFile, TheTwoNameFile) {
    RewriteRig rig;
    // The fourth value of an entry is its record in the new file and the next two are its left and
    // right links. The table is in name order, the file in record order: Adams stands first here
    // but is written as record 2, after Name, whose left link is 2.
    rig.setTable({{"Adams", 3, 2, 2}, {"Name", 1, 1, 1, 2, 0}});
    rig.state.keptCount = 2;
    writeNameFile(rig.state.progress, rig.state.database, rig.state.keptCount, rig.newFiles);

    Bytes expected = nameHeader("2");
    // Spelled out byte by byte rather than built with nameRecord, so that a mistake in that helper
    // can't hide one in the writer.
    const Bytes root = {0x02, 0x00, 'N', 'a', 'm', 'e', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00};
    const Bytes adams = {0x00, 0x00, 'A', 'd', 'a', 'm', 's', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x00, 0x00};
    expected.insert(expected.end(), root.begin(), root.end());
    expected.insert(expected.end(), adams.begin(), adams.end());
    EXPECT_EQ(rig.dir.read("NAME2.NEW"), expected);
    EXPECT_EQ(rig.state.run.statusText, "Writing the new NAME2.DAT file");
}

TEST(WriteNameFile, RecordsLandAtTheirNewNumbersWithTrimmedNamesAndLinks) {
    RewriteRig rig;
    // A 16-character name still leaves a zero byte before its right link. Among these entries,
    // record order is Name, van der Berg, ABCDEFGHIJKLMNOP, Lead, unlike the order of the table.
    rig.setTable({{"ABCDEFGHIJKLMNOP", 1, 4, 3, 0, 4},
                  {"Name", 1, 1, 1, 3, 2},
                  {"van der Berg", 1, 2, 2, 0, 0},
                  {"  Lead   ", 1, 3, 4, 0, 0}});
    rig.state.keptCount = 4;
    // 840 bytes, far more than the 5 * 21 = 105 the new file needs. Writing over them without
    // cutting the file short would leave a tail of 0xAB and fail the comparison.
    rig.dir.write("NAME2.NEW", Bytes(21 * 40, 0xAB));  // left by an interrupted run
    writeNameFile(rig.state.progress, rig.state.database, rig.state.keptCount, rig.newFiles);

    Bytes expected = nameHeader("4");
    // Trailing blanks go, leading ones stay: "  Lead   " is stored as "  Lead".
    for (const Bytes& r : {nameRecord(3, "Name", 2), nameRecord(0, "van der Berg", 0),
                           nameRecord(0, "ABCDEFGHIJKLMNOP", 4), nameRecord(0, "  Lead", 0)})
        expected.insert(expected.end(), r.begin(), r.end());
    EXPECT_EQ(rig.dir.read("NAME2.NEW"), expected);
}

TEST(WriteNameFile, TheGaugeEndsFullAndTheFileIsSynced) {
    RewriteRig rig;
    rig.setTable({{"Adams", 3, 2, 2}, {"Name", 1, 1, 1, 2, 0}});
    rig.state.keptCount = 2;
    writeNameFile(rig.state.progress, rig.state.database, rig.state.keptCount, rig.newFiles);
    EXPECT_EQ(rig.console.textAt(24, 1, 56), "   %  1                       50                     100");
    EXPECT_EQ(rig.console.textAt(25, 1, 6), "  100 ");
    // writeNameFile only writes; the sync waits for syncAll on the same newFiles object. A caller
    // that goes on to the rotation has to call syncAll first, or the new file may not be on the
    // disk when it takes the old one's place.
    EXPECT_EQ(rig.fs.count(FileOp::Sync), 0) << "synced with the other new files";
    rig.newFiles.syncAll();
    EXPECT_EQ(rig.fs.count(FileOp::Sync), 1);
}

TEST(WriteNameFile, NumbersThatDoNotFitTheCountStopTheRunBeforeAnythingIsWritten) {
    // With two names kept, the new numbers must be exactly 1 and 2, each used once. Each table
    // breaks that in its own way.
    const std::vector<std::vector<TableEntry>> broken = {
        {{"Adams", 3, 2, 3}, {"Name", 1, 1, 1}},  // a hole at 2, a name beyond the count
        {{"Adams", 3, 2, 1}, {"Name", 1, 1, 1}},  // two names on one record
        {{"Adams", 3, 2, 0}, {"Name", 1, 1, 1}},  // a dropped name among the kept
    };
    for (const auto& table : broken) {
        RewriteRig rig;
        rig.setTable(table);
        rig.state.keptCount = 2;
        try {
            runOnScreen(rig.state.progress,
                        [&] { writeNameFile(rig.state.progress, rig.state.database, rig.state.keptCount, rig.newFiles); });
            ADD_FAILURE() << "the program must end";
        } catch (const ProgramEnd& end) {
            EXPECT_NE(end.exitCode, 0);
            EXPECT_FALSE(end.message.empty());
        }
        // The numbers are checked before the file is created, so a refused run leaves no
        // NAME2.NEW, not even an empty one.
        EXPECT_FALSE(rig.dir.exists("NAME2.NEW"));
    }
}

// The data directory just before the rotation, each file holding a text that names it.
void prepareRotation(RewriteRig& rig, bool oldFiles) {
    // Each text names both its base and its stage, so a file that ends up under another name can
    // still be recognised by what it holds.
    for (const char* base : {"NAME2", "INDIV2", "MARR2"}) {
        rig.dir.writeText(std::string(base) + ".DAT", std::string(base) + " before");
        rig.dir.writeText(std::string(base) + ".NEW", std::string(base) + " rewritten");
        if (oldFiles) rig.dir.writeText(std::string(base) + ".OLD", std::string(base) + " of an earlier run");
    }
    rig.dir.writeText("CHANGES.LST", "changes");
}

using DirectoryState = std::map<std::string, std::string>;

// Maps file name to contents for the whole directory. Comparing two such maps also catches a file
// left over or missing, not only one with wrong contents.
DirectoryState stateOf(RewriteRig& rig) {
    DirectoryState out;
    for (const std::string& name : rig.dir.listing()) out[name] = rig.dir.readText(name);
    return out;
}

// What a directory holds, from a short description: for each base "b" before, "r" rotated,
// "o" old file deleted (sub-step 1 done), "m" mid-way (.DAT renamed to .OLD only).
DirectoryState expectedState(const std::string& bases, bool changes) {
    // The letters stand for NAME2, INDIV2 and MARR2 in that order, and there must be three. "rmb"
    // means NAME2 is done, INDIV2 has its old data in .OLD and its new data still in .NEW, with no
    // .DAT, and MARR2 is untouched. "o" also describes a base that never had an .OLD file.
    DirectoryState out;
    if (changes) out["CHANGES.LST"] = "changes";
    const char* names[] = {"NAME2", "INDIV2", "MARR2"};
    for (int i = 0; i < 3; ++i) {
        std::string base = names[i];
        switch (bases[static_cast<std::size_t>(i)]) {
            case 'b':
                out[base + ".DAT"] = base + " before";
                out[base + ".NEW"] = base + " rewritten";
                out[base + ".OLD"] = base + " of an earlier run";
                break;
            case 'o':
                out[base + ".DAT"] = base + " before";
                out[base + ".NEW"] = base + " rewritten";
                break;
            case 'm':
                out[base + ".OLD"] = base + " before";
                out[base + ".NEW"] = base + " rewritten";
                break;
            case 'r':
                out[base + ".DAT"] = base + " rewritten";
                out[base + ".OLD"] = base + " before";
                break;
        }
    }
    return out;
}

// One row makes the k-th call of op fail and gives the directory expected afterwards. The count of
// a kind of call runs through the whole rotation: deletes are CHANGES.LST, the three .OLD files,
// then the record, so k = 4 is MARR2.OLD. Adding or moving a file operation in the rotation shifts
// the k of the rows after it.
struct RotationFault {
    const char* step;
    FileOp op;
    int k;
    const char* bases;
    bool changes;
    // ROTATION.LST as it is left for the next start: absent, written in part, or whole.
    enum { None, Empty, Whole } record;
};

// With .OLD files of an earlier run: the record (open, truncate, write, sync, close, then the
// directory), CHANGES.LST, each base's three steps each followed by a directory sync, and the
// record removed between two directory syncs.
const RotationFault kRotationFaults[] = {
    {"record: open", FileOp::Open, 1, "bbb", true, RotationFault::None},
    {"record: write", FileOp::Write, 2, "bbb", true, RotationFault::Empty},
    {"record: sync", FileOp::Sync, 1, "bbb", true, RotationFault::Whole},
    {"record: close", FileOp::Close, 1, "bbb", true, RotationFault::Whole},
    {"record: directory sync", FileOp::Sync, 2, "bbb", true, RotationFault::Whole},
    {"7: delete CHANGES.LST", FileOp::Delete, 1, "bbb", true, RotationFault::Whole},
    {"8 NAME2.1: delete NAME2.OLD", FileOp::Delete, 2, "bbb", false, RotationFault::Whole},
    {"8 NAME2.1: directory sync", FileOp::Sync, 3, "obb", false, RotationFault::Whole},
    {"8 NAME2.2: rename NAME2.DAT", FileOp::Rename, 1, "obb", false, RotationFault::Whole},
    {"8 NAME2.3: rename NAME2.NEW", FileOp::Rename, 2, "mbb", false, RotationFault::Whole},
    {"8 INDIV2.1: delete INDIV2.OLD", FileOp::Delete, 3, "rbb", false, RotationFault::Whole},
    {"8 INDIV2.2: rename INDIV2.DAT", FileOp::Rename, 3, "rob", false, RotationFault::Whole},
    {"8 INDIV2.3: rename INDIV2.NEW", FileOp::Rename, 4, "rmb", false, RotationFault::Whole},
    {"8 INDIV2.3: directory sync", FileOp::Sync, 8, "rrb", false, RotationFault::Whole},
    {"8 MARR2.1: delete MARR2.OLD", FileOp::Delete, 4, "rrb", false, RotationFault::Whole},
    {"8 MARR2.2: rename MARR2.DAT", FileOp::Rename, 5, "rro", false, RotationFault::Whole},
    {"8 MARR2.3: rename MARR2.NEW", FileOp::Rename, 6, "rrm", false, RotationFault::Whole},
    {"directory sync after the renames", FileOp::Sync, 11, "rrr", false, RotationFault::Whole},
    {"record: delete", FileOp::Delete, 5, "rrr", false, RotationFault::Whole},
    {"directory sync after the record", FileOp::Sync, 13, "rrr", false, RotationFault::None},
};

class Rotation : public testing::TestWithParam<RotationFault> {};
// gtest finds this by the namespace of its argument, so it must stay beside the type. Without it a
// failing case is shown as raw bytes.
void PrintTo(const RotationFault& c, std::ostream* out) { *out << c.step; }

TEST_P(Rotation, AFailingStepLeavesTheStateOfTheTable) {
    const RotationFault& c = GetParam();
    RewriteRig rig;
    // The .OLD files must be there, since the table counts their deletion. Without them the second
    // delete would be that of the record, and the rows would hit other steps.
    prepareRotation(rig, true);
    rig.fs.failAt(c.op, c.k);
    EXPECT_THROW(rotateFiles(rig.state.database, rig.state.changes), FileError) << c.step;
    DirectoryState expected = expectedState(c.bases, c.changes);
    // The record is added here because expectedState knows only the data files and CHANGES.LST.
    if (c.record != RotationFault::None)
        expected[kRotationRecordName] = c.record == RotationFault::Whole ? kRotationRecordText : "";
    EXPECT_EQ(stateOf(rig), expected) << c.step;
}

// The step texts hold blanks, colons and dots, which gtest does not accept in a test name, so
// testName turns them into one. The results must differ from row to row.
INSTANTIATE_TEST_SUITE_P(Steps, Rotation, testing::ValuesIn(kRotationFaults),
                         [](const auto& p) { return testName(p.param.step); });

TEST(RotateFiles, PutsTheNewFilesInPlaceAndKeepsTheOldOnes) {
    for (bool oldFiles : {false, true}) {
        RewriteRig rig;
        prepareRotation(rig, oldFiles);
        rotateFiles(rig.state.database, rig.state.changes);
        EXPECT_EQ(stateOf(rig), expectedState("rrr", false)) << oldFiles;
        // Each base takes a delete and two renames, each followed by a directory sync. With no
        // .OLD file the delete and its sync fall away, leaving two steps a base. The syncs come to
        // 2 + 9 + 2 = 13 or 2 + 6 + 2 = 10.
        const int steps = oldFiles ? 9 : 6;
        EXPECT_EQ(rig.fs.count(FileOp::Delete), (oldFiles ? 3 : 0) + 2) << "CHANGES.LST and the record";
        EXPECT_EQ(rig.fs.count(FileOp::Rename), 6);
        EXPECT_EQ(rig.fs.count(FileOp::Sync), 2 + steps + 2)
            << "the record and its entry, each step, and the record's removal between two syncs";
    }
}

TEST(RotateFiles, AnOldFileThatIsADirectoryIsRefusedBeforeAnythingChanges) {
    RewriteRig rig;
    prepareRotation(rig, false);
    // INDIV2 is the middle base: a check made only when its turn came would already have renamed
    // NAME2.
    std::filesystem::create_directory(rig.dir.path() / "INDIV2.OLD");
    try {
        rotateFiles(rig.state.database, rig.state.changes);
        ADD_FAILURE() << "the rotation must refuse";
    } catch (const FileError& error) {
        EXPECT_NE(std::string(error.what()).find("INDIV2.OLD"), std::string::npos) << error.what();
    }
    EXPECT_TRUE(std::filesystem::is_directory(rig.dir.path() / "INDIV2.OLD"));
    // Taken away before the comparison, as the expected state has no INDIV2.OLD.
    std::filesystem::remove(rig.dir.path() / "INDIV2.OLD");
    EXPECT_EQ(stateOf(rig), expectedState("ooo", true)) << "no record, nothing renamed";
}

TEST(RotateFiles, AnOpenChangeListIsClosedAndDeleted) {
    RewriteRig rig;
    prepareRotation(rig, false);
    rig.openChanges({{1, 0}});
    rotateFiles(rig.state.database, rig.state.changes);
    EXPECT_FALSE(rig.state.changes.isOpen());
    EXPECT_FALSE(rig.dir.exists("CHANGES.LST"));
}

// Steps 2 to 6: the .DAT files as before, NAME2.NEW partial, CHANGES.LST present.
TEST(WriteNameFile, AFailureLeavesTheDatFilesAndTheChangeList) {
    struct Fault {
        FileOp op;
        int k;
    };
    // Open and write fail inside writeNameFile, the sync only in syncAll, which is why both calls
    // stand in the EXPECT_THROW.
    for (Fault fault : {Fault{FileOp::Open, 1}, Fault{FileOp::Write, 1}, Fault{FileOp::Sync, 1}}) {
        RewriteRig rig;
        prepareRotation(rig, false);
        rig.dir.writeText("NAME2.NEW", "");
        std::vector<TableEntry> table;
        // 5000 records plus the header make 5001 * 21 = 105021 bytes, the upper limit checked
        // below.
        for (int i = 1; i <= 5000; ++i) table.push_back(TableEntry{numbered(i), 1, i, i});
        rig.setTable(table);
        rig.state.keptCount = 5000;
        rig.fs.failAt(fault.op, fault.k);
        EXPECT_THROW(
            {
                writeNameFile(rig.state.progress, rig.state.database, rig.state.keptCount, rig.newFiles);
                rig.newFiles.syncAll();
            },
            FileError);
        DirectoryState state = stateOf(rig);
        // How much was written before the failure is left open, so the file is only held to its
        // full size and then dropped from both maps. Indexing the map adds an empty entry if the
        // file is absent, which also passes.
        EXPECT_LE(state["NAME2.NEW"].size(), 5001u * 21) << "partial at most";
        state.erase("NAME2.NEW");
        DirectoryState expected = expectedState("ooo", true);
        expected.erase("NAME2.NEW");
        EXPECT_EQ(state, expected);
    }
}

struct ReportCase {
    const char* what;
    const char* directory;
    const char* firstLine;
};

// One final separator is dropped before the full stop. When nothing remains, as with a lone slash,
// the blank after FRCHK goes too.
const ReportCase kReportCases[] = {
    {"drive and path", "C:\\PAF\\DATA\\", "ZORBIK has finished.  Check the results with FRCHK C:\\PAF\\DATA."},
    {"backslash alone", "\\", "ZORBIK has finished.  Check the results with FRCHK."},
    {"slash alone", "/", "ZORBIK has finished.  Check the results with FRCHK."},
    {"host path", "/home/ann/paf/", "ZORBIK has finished.  Check the results with FRCHK /home/ann/paf."},
    {"no final separator", "A:", "ZORBIK has finished.  Check the results with FRCHK A:."},
};

class ClosingReport : public testing::TestWithParam<ReportCase> {};
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.what; }

TEST_P(ClosingReport, TellsWhereTheOldFilesWent) {
    const ReportCase& c = GetParam();
    RewriteRig rig;
    rig.state.run.dataDirectory = c.directory;
    // A colour the report doesn't use, so the checks for 7 on 0 at the end show that the report
    // sets it itself.
    rig.screen.color(15, 1);
    showClosingReport(rig.state.run);

    std::string shade(80, static_cast<char>(178));
    // Columns count from 1, hence the minus one. The text replaces as many shade characters as it
    // has, so the row stays 80 wide: 17 characters at column 31 cover columns 31 to 47.
    auto shadedExcept = [&](int column, const std::string& text) {
        std::string expected = shade;
        expected.replace(static_cast<std::size_t>(column - 1), text.size(), text);
        return expected;
    };
    EXPECT_EQ(rig.console.rowText(1), shade);
    EXPECT_EQ(rig.console.rowText(2), shadedExcept(31, " * Vellumcraft * "));
    EXPECT_EQ(rig.console.rowText(3), shadedExcept(31, " *     for     * "));
    EXPECT_EQ(rig.console.rowText(4), shadedExcept(25, " Personal Ancestral File (tm) "));
    EXPECT_EQ(rig.console.rowText(5), shadedExcept(25, "  Version 6.3 (November 1994) "));
    EXPECT_EQ(rig.console.at(1, 1).fg, 7);
    EXPECT_EQ(rig.console.at(2, 31).fg, 14);
    EXPECT_EQ(rig.console.at(2, 31).bg, 0);
    EXPECT_EQ(trimTrailingBlanks(rig.console.rowText(6)), "");

    const std::vector<std::string> lines = {
        c.firstLine,
        "The original copies of INDIV2.DAT, MARR2.DAT, and NAME2.DAT have been renamed",
        "to INDIV2.OLD, MARR2.OLD, and NAME2.OLD.  If there are any problems reported",
        "by FRCHK, you can delete the new files ZORBIK has made and rename the .OLD",
        "files to their original names (see your DOS manual for details).",
        "If you have any questions, read the ZORBIKxx.DOC file.",
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int row = 7 + static_cast<int>(i);
        EXPECT_EQ(trimTrailingBlanks(rig.console.rowText(row)), lines[i]) << "row " << row;
        EXPECT_EQ(rig.console.at(row, 1).fg, 14);
        EXPECT_EQ(rig.console.at(row, 1).bg, 0);
    }
    // The cursor ends on row 14, leaving one blank row under the text.
    for (int row = 13; row <= 25; ++row) EXPECT_EQ(trimTrailingBlanks(rig.console.rowText(row)), "") << row;
    EXPECT_EQ(rig.screen.fg(), 7);
    EXPECT_EQ(rig.screen.bg(), 0);
    EXPECT_EQ(rig.screen.row(), 14);
}

INSTANTIATE_TEST_SUITE_P(Directories, ClosingReport, testing::ValuesIn(kReportCases),
                         [](const auto& p) { return testName(p.param.what); });

}  // namespace
}  // namespace vc::test

namespace vc::test {
namespace {

// The directory worked in may be in capitals (a command line is taken in upper case); the
// report names it as the disk spells it, and breaks its first line before a path too long
// to follow FRCHK, never inside it.
TEST(ClosingReportPath, TheDirectoryAsTheDiskSpellsItUnbroken) {
    struct Case {
        const char* what;
        std::string subdirectory;
        bool ownLine;
    };
    // The sentence up to FRCHK takes 50 columns and a blank follows, leaving 29 of 80 for the path
    // and its full stop. The long name alone has 36 characters. The short case relies on a
    // temporary directory whose path fits.
    const Case cases[] = {
        {"short", "", false},
        {"too long to follow FRCHK", "a-directory-name-that-is-rather-long", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RewriteRig rig;
        std::filesystem::path real = rig.dir.path();
        if (!c.subdirectory.empty()) {
            real /= c.subdirectory;
            std::filesystem::create_directory(real);
        }
        rig.state.run.dataDirectory = upperAscii(real.string() + "/");
        // A path without small letters would be the same in capitals, and the test would then
        // prove nothing about the spelling.
        ASSERT_NE(rig.state.run.dataDirectory, real.string() + "/");
        showClosingReport(rig.state.run);
        const std::string finished = "ZORBIK has finished.  Check the results with FRCHK";
        // The row where the rest of the report starts: 8 normally, 9 when the path takes a row of
        // its own. The last of its five lines is then at next + 4.
        int next = 8;
        if (c.ownLine) {
            EXPECT_EQ(trimTrailingBlanks(rig.console.rowText(7)), finished);
            EXPECT_EQ(trimTrailingBlanks(rig.console.rowText(8)), real.string() + ".");
            next = 9;
        } else {
            EXPECT_EQ(trimTrailingBlanks(rig.console.rowText(7)), finished + " " + real.string() + ".");
        }
        EXPECT_EQ(trimTrailingBlanks(rig.console.rowText(next)),
                  "The original copies of INDIV2.DAT, MARR2.DAT, and NAME2.DAT have been renamed");
        EXPECT_EQ(trimTrailingBlanks(rig.console.rowText(next + 4)), "If you have any questions, read the ZORBIKxx.DOC file.");
        // The spelling from the disk is for display only; the stored directory keeps its capitals.
        EXPECT_EQ(rig.state.run.dataDirectory, upperAscii(real.string() + "/")) << "the directory worked in";
    }
}

}  // namespace
}  // namespace vc::test

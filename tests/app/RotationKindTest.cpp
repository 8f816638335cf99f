// Under a rotation or restore record, every file that finishing would move, delete or write
// must be a regular file: a directory or a FIFO in its place is refused, by the start of the
// program and by --restore, with exit 1, naming it, before anything is moved.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "paf/Rotation.h"
#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "shell/RestoreCommand.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

enum class Kind { Directory, Fifo };
enum class Record { Rotation, RestoreMove, RestoreRotation };

struct KindCase {
    const char* what;
    Record record;
    const char* name;  // the file that is not a regular one
    Kind kind;
};

void PrintTo(const KindCase& c, std::ostream* out) { *out << c.what << ", " << c.name << " not a regular file"; }

// The directory as each record finds it after a crash: a rotation that has done NAME2 but
// for the .NEW to .DAT rename; a restore that has moved NAME2.OLD to NAME2.NEW.
void writeUnderRecord(const TempDir& dir, Record record) {
    writeDatabase(dir, {"Name", "SMITH"}, {IndividualSpec{{{0, 2}}, false, {}}}, {});
    for (const char* base : {"NAME2", "INDIV2", "MARR2"}) {
        const std::string stem = base;
        dir.write(stem + (record == Record::RestoreMove ? ".OLD" : ".NEW"), dir.read(stem + ".DAT"));
        if (record != Record::RestoreMove) dir.write(stem + ".OLD", dir.read(stem + ".DAT"));
    }
    if (record == Record::RestoreMove) {
        fs::rename(dir.path() / "NAME2.OLD", dir.path() / "NAME2.NEW");
        dir.writeText(kRotationRecordName, kRestoreRecordText);
    } else {
        fs::remove(dir.path() / "NAME2.DAT");
        dir.writeText(kRotationRecordName, record == Record::Rotation ? kRotationRecordText : kRestoreRotationText);
    }
}

void makeKind(const TempDir& dir, const std::string& name, Kind kind) {
    fs::remove(dir.path() / name);
    if (kind == Kind::Directory)
        fs::create_directory(dir.path() / name);
    else
        ASSERT_EQ(::mkfifo(dir.file(name).c_str(), 0644), 0);
}

std::string says(const KindCase& c) {
    return "  " + std::string(c.name) +
           (c.kind == Kind::Directory ? " is a directory, not a regular file." : " is a FIFO, a device or a socket, not a regular file.");
}

std::vector<KindCase> kindCases() {
    std::vector<KindCase> cases;
    for (Kind kind : {Kind::Directory, Kind::Fifo}) {
        cases.push_back({"rotation_NEW", Record::Rotation, "INDIV2.NEW", kind});
        cases.push_back({"rotation_NEW_without_DAT", Record::Rotation, "NAME2.NEW", kind});
        cases.push_back({"rotation_DAT", Record::Rotation, "MARR2.DAT", kind});
        cases.push_back({"rotation_OLD", Record::Rotation, "INDIV2.OLD", kind});
        cases.push_back({"rotation_CHANGES", Record::Rotation, "CHANGES.LST", kind});
        cases.push_back({"restore_move_OLD", Record::RestoreMove, "MARR2.OLD", kind});
        cases.push_back({"restore_move_NEW", Record::RestoreMove, "NAME2.NEW", kind});
        cases.push_back({"restore_move_DAT", Record::RestoreMove, "INDIV2.DAT", kind});
        cases.push_back({"restore_move_TMP", Record::RestoreMove, "ROTATION.TMP", kind});
        cases.push_back({"restore_rotation_NEW", Record::RestoreRotation, "MARR2.NEW", kind});
        cases.push_back({"restore_rotation_OLD", Record::RestoreRotation, "INDIV2.OLD", kind});
    }
    return cases;
}

std::string caseName(const testing::TestParamInfo<KindCase>& param) {
    return std::string(param.param.what) + (param.param.kind == Kind::Directory ? "_a_directory" : "_a_FIFO");
}

// Names and kinds of the entries, and the bytes of the regular files.
std::map<std::string, std::string> entriesOf(const TempDir& dir) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        entries[name] = entry.is_regular_file() ? dir.readText(name) : entry.is_directory() ? "<directory>" : "<other>";
    }
    return entries;
}

class NotARegularFile : public testing::TestWithParam<KindCase> {
protected:
    void SetUp() override {
        writeUnderRecord(dir, GetParam().record);
        makeKind(dir, GetParam().name, GetParam().kind);
        before = entriesOf(dir);
    }
    TempDir dir;
    std::map<std::string, std::string> before;
};

TEST_P(NotARegularFile, IsRefusedAtTheStartBeforeAnythingIsMoved) {
    VirtualConsole console;
    console.keys({keys::F1, 'x'});
    PosixFileSystem posix;
    ProgramResult result = runProgramInProcess(console, posix, dir.dir());
    EXPECT_EQ(result.exitCode, 1) << result.fileError << console.dump();
    EXPECT_TRUE(console.contains(says(GetParam()))) << console.dump();
    EXPECT_NE(result.message.find(says(GetParam())), std::string::npos) << result.message;
    EXPECT_EQ(entriesOf(dir), before);
}

TEST_P(NotARegularFile, IsRefusedByRestoreBeforeAnythingIsMoved) {
    ToolRun run = runTool(runRestoreCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.err.find(says(GetParam())), std::string::npos) << run.err;
    EXPECT_EQ(entriesOf(dir), before);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NotARegularFile, testing::ValuesIn(kindCases()), caseName);

// The kinds are the kinds of the files finishing would touch: a directory that it leaves
// alone does not stop it.
TEST(NotARegularFile, AnUntouchedNameMayBeAnything) {
    TempDir dir;
    writeUnderRecord(dir, Record::Rotation);
    // MARR2 done already: only MARR2.DAT (the new file) and MARR2.OLD are left of it.
    fs::remove(dir.path() / "MARR2.DAT");
    fs::rename(dir.path() / "MARR2.NEW", dir.path() / "MARR2.DAT");
    makeKind(dir, "ZORBIK.TXT", Kind::Directory);
    PosixFileSystem posix;
    RotationCheck check = checkRotation(posix, dir.dir());
    EXPECT_EQ(check.outcome, RotationCheck::Outcome::Finished);
}

// --restore itself writes ROTATION.TMP: a directory there is refused before the first move.
TEST(RestoreKinds, ADirectoryWhereTheSecondRecordGoesIsRefusedBeforeTheFirstMove) {
    TempDir dir;
    writeDatabase(dir, {"Name", "SMITH"}, {IndividualSpec{{{0, 2}}, false, {}}}, {});
    for (const char* base : {"NAME2", "INDIV2", "MARR2"})
        dir.write(std::string(base) + ".OLD", nameFile({"Name", "JONES"}));
    makeKind(dir, "ROTATION.TMP", Kind::Directory);
    const auto before = entriesOf(dir);
    ToolRun run = runTool(runRestoreCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("ROTATION.TMP is a directory, not a regular file."), std::string::npos) << run.err;
    EXPECT_EQ(entriesOf(dir), before);
}

}  // namespace
}  // namespace vc::test

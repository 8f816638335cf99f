// No file the program writes in the data directory is written through a symbolic link: a
// link in the name of a .NEW file, CHANGES.LST, ROTATION.LST or ROTATION.TMP, whether it
// points to an outside file or nowhere, is refused by the whole program and by --restore
// before anything is written, and nothing inside or outside the directory changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "shell/RestoreCommand.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const char* const kWrittenNames[] = {"NAME2.NEW",   "INDIV2.NEW",   "MARR2.NEW",
                                     "CHANGES.LST", "ROTATION.LST", "ROTATION.TMP"};

// Every entry of a directory with what it is: a link shows its target, a file its bytes.
std::map<std::string, std::string> entriesOf(const fs::path& dir) {
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        if (entry.is_symlink()) {
            entries[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else {
            std::ifstream in(entry.path(), std::ios::binary);
            entries[name] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return entries;
}

struct LinkCase {
    std::string name;
    bool dangling;
};

void PrintTo(const LinkCase& c, std::ostream* out) { *out << c.name << (c.dangling ? ", dangling" : ", to an outside file"); }

std::vector<LinkCase> linkCases() {
    std::vector<LinkCase> cases;
    for (const char* name : kWrittenNames)
        for (bool dangling : {false, true}) cases.push_back({name, dangling});
    return cases;
}

std::string caseName(const testing::TestParamInfo<LinkCase>& param) {
    std::string name = param.param.name;
    for (char& c : name)
        if (c == '.') c = '_';
    return name + (param.param.dangling ? "_dangling" : "_to_an_outside_file");
}

class WrittenFileLink : public testing::TestWithParam<LinkCase> {
protected:
    // The data directory with the link in it; the outside file, when there is one, beside it.
    void plantLink() {
        const fs::path target = outside.path() / "precious.txt";
        if (!GetParam().dangling) {
            std::ofstream(target, std::ios::binary) << "the only copy";
        }
        fs::create_symlink(target, dir.path() / GetParam().name);
        before = entriesOf(dir.path());
        outsideBefore = entriesOf(outside.path());
    }

    void expectNothingChanged() {
        EXPECT_EQ(entriesOf(dir.path()), before);
        EXPECT_EQ(entriesOf(outside.path()), outsideBefore);
    }

    TempDir dir;
    TempDir outside;
    std::map<std::string, std::string> before, outsideBefore;
};

TEST_P(WrittenFileLink, IsRefusedByTheProgramBeforeAnythingIsWritten) {
    writeDatabase(dir, {"Name", "SMITH", "Unused"}, {IndividualSpec{{{0, 2}}, false, {}}},
                  {MarriageSpec{{{10, 2}}, false, {}}});
    plantLink();
    VirtualConsole console;
    // Were the link let through, these keys would run the rewrite to its end.
    console.keys({keys::F1, keys::Esc, keys::Esc});
    PosixFileSystem posix;
    ProgramResult result = runProgramInProcess(console, posix, dir.dir());
    EXPECT_EQ(result.exitCode, 1) << result.fileError << console.dump();
    const std::string says = GetParam().name + " in the data directory: it is a symbolic link, not a regular file.";
    EXPECT_TRUE(console.contains(says)) << console.dump();
    EXPECT_NE(result.message.find(says), std::string::npos) << result.message;
    expectNothingChanged();
}

TEST_P(WrittenFileLink, IsRefusedByRestoreBeforeAnythingIsMoved) {
    writeDatabase(dir, {"Name", "SMITH"}, {IndividualSpec{{{0, 2}}, false, {}}}, {});
    for (const char* base : {"NAME2", "INDIV2", "MARR2"})
        dir.write(std::string(base) + ".OLD", dir.read(std::string(base) + ".DAT"));
    plantLink();
    ToolRun run = runTool(runRestoreCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_NE(run.err.find(GetParam().name + " in the data directory: it is a symbolic link, not a regular file."),
              std::string::npos)
        << run.err;
    expectNothingChanged();
}

INSTANTIATE_TEST_SUITE_P(EachName, WrittenFileLink, testing::ValuesIn(linkCases()), caseName);

// The files that may be links (a database kept elsewhere): a link that points nowhere would
// make the program create its file outside the directory, so it is refused at the start.
class DanglingLink : public testing::TestWithParam<const char*> {};

TEST_P(DanglingLink, IsRefusedAtTheStartAndNothingIsCreated) {
    TempDir dir, outside;
    writeDatabase(dir, {"Name", "SMITH"}, {IndividualSpec{{{0, 2}}, false, {}}}, {MarriageSpec{{{10, 2}}, false, {}}});
    fs::remove(dir.path() / GetParam());
    fs::create_symlink(outside.path() / "elsewhere", dir.path() / GetParam());
    const auto before = entriesOf(dir.path());
    VirtualConsole console;
    console.keys({keys::F1, keys::Esc, keys::Esc});
    PosixFileSystem posix;
    ProgramResult result = runProgramInProcess(console, posix, dir.dir());
    EXPECT_EQ(result.exitCode, 1) << result.fileError << console.dump();
    EXPECT_TRUE(console.contains(std::string(GetParam()) + " in the data directory is a symbolic link that points nowhere."))
        << console.dump();
    EXPECT_EQ(entriesOf(dir.path()), before);
    EXPECT_TRUE(fs::is_empty(outside.path()));
}

INSTANTIATE_TEST_SUITE_P(Names, DanglingLink, testing::Values("INDIV2.DAT", "MARR2.DAT", "ZORBIK.DCT"),
                         [](const testing::TestParamInfo<const char*>& testCase) {
                             std::string name = testCase.param;
                             for (char& c : name)
                                 if (c == '.') c = '_';
                             return name;
                         });

// A .DAT file kept elsewhere through a link: the rotation renames the link to .OLD and never
// writes the file it points to.
TEST(DatLink, IsRenamedToOldAndItsFileIsNeverWritten) {
    TempDir dir, outside;
    writeDatabase(dir, {"Name", "SMITH", "Unused"}, {IndividualSpec{{{0, 2}}, false, {}}}, {});
    fs::rename(dir.path() / "INDIV2.DAT", outside.path() / "INDIV2.DAT");
    fs::create_symlink(outside.path() / "INDIV2.DAT", dir.path() / "INDIV2.DAT");
    const auto outsideBefore = entriesOf(outside.path());
    VirtualConsole console;
    console.keys({keys::F1, keys::Esc, keys::Esc});
    PosixFileSystem posix;
    ProgramResult result = runProgramInProcess(console, posix, dir.dir());
    EXPECT_EQ(result.exitCode, 0) << result.fileError << console.dump();
    EXPECT_TRUE(fs::is_symlink(dir.path() / "INDIV2.OLD"));
    EXPECT_FALSE(fs::is_symlink(dir.path() / "INDIV2.DAT"));
    EXPECT_EQ(entriesOf(outside.path()), outsideBefore);
}

// The same names opened by the file system itself, for a link that appears after the check:
// refused by the open, nothing written through it.
struct OpenCase {
    OpenMode mode;
    bool dangling;
};

class OpenThroughLink : public testing::TestWithParam<OpenCase> {};
void PrintTo(const OpenCase& c, std::ostream* out) {
    *out << (c.mode == OpenMode::FreshFile ? "fresh file" : "read-write")
         << (c.dangling ? ", dangling link" : ", link to a file");
}

TEST_P(OpenThroughLink, IsRefusedAndWritesNothing) {
    TempDir dir, outside;
    const fs::path target = outside.path() / "precious.txt";
    if (!GetParam().dangling) std::ofstream(target, std::ios::binary) << "the only copy";
    fs::create_symlink(target, dir.path() / "NAME2.NEW");
    const auto outsideBefore = entriesOf(outside.path());
    PosixFileSystem posix;
    try {
        posix.open(dir.file("NAME2.NEW"), GetParam().mode);
        ADD_FAILURE() << "opened through a link";
    } catch (const FileError& error) {
        EXPECT_EQ(error.reason, "it is a symbolic link, not a regular file");
    }
    EXPECT_EQ(entriesOf(outside.path()), outsideBefore);
    EXPECT_TRUE(fs::is_symlink(dir.path() / "NAME2.NEW"));
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenThroughLink,
                         testing::Values(OpenCase{OpenMode::FreshFile, false}, OpenCase{OpenMode::FreshFile, true},
                                         OpenCase{OpenMode::ReadWrite, true}),
                         [](const testing::TestParamInfo<OpenCase>& testCase) {
                             const char* mode =
                                 testCase.param.mode == OpenMode::FreshFile ? "fresh_file" : "read_write";
                             return std::string(mode) + (testCase.param.dangling ? "_dangling" : "_to_a_file");
                         });

TEST(OpenFresh, MakesANewFileSoThatAnotherNameOfTheOldOneKeepsItsBytes) {
    TempDir dir, outside;
    std::ofstream(outside.path() / "precious.txt", std::ios::binary) << "the only copy";
    std::error_code error;
    fs::create_hard_link(outside.path() / "precious.txt", dir.path() / "NAME2.NEW", error);
    if (error) GTEST_SKIP() << "no hard link across these directories: " << error.message();
    PosixFileSystem posix;
    auto file = posix.open(dir.file("NAME2.NEW"), OpenMode::FreshFile);
    EXPECT_EQ(file->size(), 0u);
    file->writeAt(0, "new", 3);
    file->close();
    EXPECT_EQ(outside.readText("precious.txt"), "the only copy");
    EXPECT_EQ(dir.readText("NAME2.NEW"), "new");
}

}  // namespace
}  // namespace vc::test

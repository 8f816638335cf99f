// The POSIX file system with DOS path rules (separators, letter case, exact match first,
// new names kept as written), its file operations and wildcard matching, and the
// fault-injecting wrapper that the other tests use.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/PosixFileSystem.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

namespace fsys = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class PosixFileSystemTest : public testing::Test {
protected:
    void SetUp() override {
        fsys::create_directories(dir.path() / "Paf" / "Data");
        fsys::create_directories(dir.path() / "both");
        dir.writeText("Paf/Data/NAME2.DAT", "names");
        dir.writeText("both/abc", "lower");
        dir.writeText("both/ABC", "upper");
    }
    std::string root() const { return dir.path().string(); }

    TempDir dir;
    PosixFileSystem fs;
};

TEST_F(PosixFileSystemTest, ResolveFindsEachComponentWhateverItsCase) {
    const struct {
        std::string path;
        std::string host;
    } cases[] = {
        {root() + "/PAF/DATA/name2.dat", root() + "/Paf/Data/NAME2.DAT"},
        {root() + "\\paf\\data\\Name2.Dat", root() + "/Paf/Data/NAME2.DAT"},
        {root() + "//Paf\\\\Data/", root() + "/Paf/Data"},
        {root() + "/PAF/DATA/NAME2.NEW", root() + "/Paf/Data/NAME2.NEW"},       // a new name as written
        {root() + "/PAF/NOPE/DATA/x", root() + "/Paf/NOPE/DATA/x"},             // nothing after a miss
        {root() + "/both/abc", root() + "/both/abc"},                           // exact match first
        {root() + "/both/ABC", root() + "/both/ABC"},
        {root() + "/BOTH/ABC", root() + "/both/ABC"},
        {"/", "/"},
    };
    for (const auto& c : cases) EXPECT_EQ(PosixFileSystem::resolve(c.path), c.host) << c.path;
    // With no exact match, either spelling will do, but one that is on disk.
    std::string either = PosixFileSystem::resolve(root() + "/both/Abc");
    EXPECT_TRUE(either == root() + "/both/abc" || either == root() + "/both/ABC") << either;
}

TEST_F(PosixFileSystemTest, ResolveOfARelativePath) {
    fsys::path saved = fsys::current_path();
    fsys::current_path(dir.path());
    std::string resolved = PosixFileSystem::resolve("paf\\DATA\\name2.dat");
    std::string dotted = PosixFileSystem::resolve("./PAF/../paf/data");
    fsys::current_path(saved);
    EXPECT_EQ(resolved, "Paf/Data/NAME2.DAT");
    EXPECT_EQ(dotted, "./Paf/../Paf/Data");
}

TEST_F(PosixFileSystemTest, OpenReadWriteCreatesAMissingFileAndKeepsAnExistingOne) {
    {
        auto file = fs.open(root() + "/PAF/DATA/NAME2.DAT", OpenMode::ReadWrite);
        EXPECT_EQ(file->size(), 5u);
        EXPECT_EQ(file->path(), root() + "/Paf/Data/NAME2.DAT");
        file->writeAt(0, "N", 1);
    }
    EXPECT_EQ(dir.readText("Paf/Data/NAME2.DAT"), "Names");
    {
        auto file = fs.open(root() + "/paf/data/MARR2.DAT", OpenMode::ReadWrite);
        EXPECT_EQ(file->size(), 0u);
    }
    EXPECT_TRUE(dir.exists("Paf/Data/MARR2.DAT"));
}

TEST_F(PosixFileSystemTest, ReadAtGivesWhatIsThereAndWriteAtFillsAGapWithZeros) {
    auto file = fs.open(root() + "/Paf/Data/X.DAT", OpenMode::ReadWrite);
    file->writeAt(4, "ab", 2);
    EXPECT_EQ(file->size(), 6u);
    Bytes bytes(10, 0xEE);
    EXPECT_EQ(file->readAt(0, bytes.data(), bytes.size()), 6u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 6), (Bytes{0, 0, 0, 0, 'a', 'b'}));
    EXPECT_EQ(file->readAt(100, bytes.data(), 4), 0u);
    file->truncate(5);
    EXPECT_EQ(file->size(), 5u);
    EXPECT_NO_THROW(file->sync());
}

TEST_F(PosixFileSystemTest, FailuresAreFileErrorsWithOperationAndPath) {
    const std::string missing = root() + "/Paf/Data/INDIV2.DAT";
    const struct {
        const char* operation;
        std::function<void()> action;
    } cases[] = {
        {"open", [&] { fs.open(missing, OpenMode::ReadOnly); }},
        {"open", [&] { fs.readText(missing); }},
        {"delete", [&] { fs.remove(missing); }},
        {"open", [&] { fs.open(root() + "/nowhere/INDIV2.NEW", OpenMode::ReadWrite); }},
    };
    for (const auto& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << "no error for " << c.operation;
        } catch (const FileError& error) {
            EXPECT_EQ(error.operation, c.operation);
            EXPECT_NE(error.path.find("INDIV2"), std::string::npos) << error.path;
            EXPECT_FALSE(error.reason.empty());
        }
    }
    EXPECT_FALSE(dir.exists("Paf/Data/INDIV2.DAT")) << "a read-only open creates nothing";
}

TEST_F(PosixFileSystemTest, TextReadAndAppend) {
    EXPECT_EQ(fs.readText(root() + "/paf/data/name2.dat"), "names");
    fs.appendText(root() + "/PAF/DATA/ZORBIK.DCT", "Ann\r\n");
    fs.appendText(root() + "/paf/data/zorbik.dct", "Bob\r\n");
    EXPECT_EQ(dir.readText("Paf/Data/ZORBIK.DCT"), "Ann\r\nBob\r\n");
    EXPECT_EQ(fs.readText(root() + "/Paf/Data/ZORBIK.DCT"), "Ann\r\nBob\r\n");
}

TEST_F(PosixFileSystemTest, RenameOntoAFileInAnotherCaseReplacesIt) {
    dir.writeText("Paf/Data/name2.new", "fresh");
    fs.rename(root() + "/PAF/DATA/NAME2.NEW", root() + "/paf/data/name2.dat");
    EXPECT_EQ(dir.readText("Paf/Data/NAME2.DAT"), "fresh");
    fs.rename(root() + "/PAF/DATA/NAME2.DAT", root() + "/PAF/DATA/NAME2.OLD");
    EXPECT_EQ(dir.readText("Paf/Data/NAME2.OLD"), "fresh");
    std::vector<std::string> names;
    for (const auto& entry : fsys::directory_iterator(dir.path() / "Paf" / "Data"))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, (std::vector<std::string>{"NAME2.OLD"}));
    fs.remove(root() + "/paf/data/name2.old");
    EXPECT_FALSE(dir.exists("Paf/Data/NAME2.OLD"));
    EXPECT_NO_THROW(fs.syncDirectory(root() + "/PAF/DATA/"));
}

TEST_F(PosixFileSystemTest, DirectoriesAreRecognised) {
    EXPECT_TRUE(fs.isDirectory(root() + "\\PAF\\data"));
    EXPECT_FALSE(fs.isDirectory(root() + "/Paf/Data/NAME2.DAT"));
    EXPECT_FALSE(fs.isDirectory(root() + "/Paf/Nope"));
    EXPECT_FALSE(fs.isDirectory(""));
}

TEST(WildcardMatch, CaseInsensitiveStarAndQuestionMark) {
    const struct {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"NAME2.DAT", "name2.dat", true}, {"NAME2.DAT", "NAME2.DA", false}, {"NAME2.DA", "NAME2.DAT", false},
        {"*", "anything", true},          {"*.DAT", "indiv2.dat", true},    {"*.DAT", "indiv2.dot", false},
        {"N*2.*", "NAME2.OLD", true},     {"N*2.*", "NAME3.OLD", false},    {"?", "a", true},
        {"?", "ab", false},               {"a?c", "aBc", true},             {"a*c", "ac", true},
        {"a*c", "abcd", false},           {"*c*", "abcd", true},            {"**", "x", true},
        {"\x84*", "\x84x", true},         {"\x8E*", "\x84x", false},        // only A-Z fold
        {"[*", "[x", true},               {"{", "[", false},
    };
    for (const auto& c : cases) EXPECT_EQ(wildcardMatch(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

class FaultFileSystemTest : public testing::Test {
protected:
    std::string file(const std::string& name) const { return dir.file(name); }

    TempDir dir;
    PosixFileSystem real;
    FaultFileSystem fs{real};
};

TEST_F(FaultFileSystemTest, TheKthOperationOfAKindFails) {
    fs.failAt(FileOp::Open, 2);
    EXPECT_NO_THROW(fs.open(file("A"), OpenMode::ReadWrite));
    try {
        fs.open(file("B"), OpenMode::ReadWrite);
        ADD_FAILURE() << "the second open did not fail";
    } catch (const FileError& error) {
        EXPECT_EQ(error.operation, "open");
        EXPECT_EQ(error.path, file("B"));
    }
    EXPECT_FALSE(dir.exists("B")) << "the failed open reached nothing";
    EXPECT_NO_THROW(fs.open(file("C"), OpenMode::ReadWrite)) << "only the second";
    EXPECT_EQ(fs.count(FileOp::Open), 3);
}

TEST_F(FaultFileSystemTest, FromThenOnEveryLaterOperationFailsToo) {
    auto f = fs.open(file("A"), OpenMode::ReadWrite);
    fs.failAt(FileOp::Write, 2, true);
    EXPECT_NO_THROW(f->writeAt(0, "1", 1));
    EXPECT_THROW(f->writeAt(1, "2", 1), FileError);
    EXPECT_THROW(f->writeAt(2, "3", 1), FileError);
    EXPECT_THROW(f->truncate(0), FileError) << "truncating is a write";
    EXPECT_EQ(dir.readText("A"), "1");
    EXPECT_EQ(fs.count(FileOp::Write), 4);
    fs.failAt(FileOp::Write, 0);
    EXPECT_NO_THROW(f->writeAt(1, "2", 1)) << "0 turns the rule off";
}

TEST_F(FaultFileSystemTest, EachCallCountsAsItsKinds) {
    dir.writeText("T", "text");
    {
        auto f = fs.open(file("T"), OpenMode::ReadWrite);
        std::uint8_t byte = 0;
        f->readAt(0, &byte, 1);
        f->sync();
    }
    fs.readText(file("T"));
    fs.appendText(file("T"), "+");
    fs.rename(file("T"), file("U"));
    fs.syncDirectory(dir.dir());
    fs.remove(file("U"));
    EXPECT_EQ(fs.count(FileOp::Open), 3);
    EXPECT_EQ(fs.count(FileOp::Read), 2);
    EXPECT_EQ(fs.count(FileOp::Write), 1);
    EXPECT_EQ(fs.count(FileOp::Sync), 2);
    EXPECT_EQ(fs.count(FileOp::Rename), 1);
    EXPECT_EQ(fs.count(FileOp::Delete), 1);
    EXPECT_FALSE(dir.exists("U"));
}

TEST_F(FaultFileSystemTest, FailedRenameAndDeleteLeaveTheFilesAlone) {
    dir.writeText("T", "text");
    fs.failAt(FileOp::Rename, 1);
    fs.failAt(FileOp::Delete, 1);
    EXPECT_THROW(fs.rename(file("T"), file("U")), FileError);
    EXPECT_THROW(fs.remove(file("T")), FileError);
    EXPECT_EQ(dir.listing(), (std::vector<std::string>{"T"}));
}

}  // namespace
}  // namespace vc::test

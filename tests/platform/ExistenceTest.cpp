// directoryExists and fileExists on the real file system: the root and drive rules, the
// trailing separator, letter case, wildcards, and which entries count as files.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Existence.h"
#include "platform/PosixFileSystem.h"
#include "store/NameEntry.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

namespace fsys = std::filesystem;

std::string backslashed(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

// Runs a test body with the current directory moved into dir, and moves back afterwards.
class InDirectory {
public:
    // The old directory is saved in the initialiser, before the body changes it.
    explicit InDirectory(const fsys::path& dir) : saved_(fsys::current_path()) { fsys::current_path(dir); }
    // Runs on an early return too. The test's guard is destroyed before the fixture's dir, so the
    // process has left that directory by then.
    ~InDirectory() { fsys::current_path(saved_); }

private:
    fsys::path saved_;
};

class ExistenceTest : public ::testing::Test {
protected:
    // Directory and file names mix upper and lower case, so a lookup in one case throughout cannot
    // succeed by exact spelling alone.
    void SetUp() override {
        fsys::create_directories(dir.path() / "Paf" / "data");
        fsys::create_directories(dir.path() / ".hidden");
        fsys::create_directories(dir.path() / "INDIV2.DAT");  // a directory with a file's name
        dir.writeText("Paf/data/name2.dat", "x");
        dir.writeText("Paf/data/MARR2.DAT", "x");
        dir.writeText(".ZORBIK.DCT", "x");
        dir.writeText("plain", "x");
    }

    std::string root() const { return dir.path().string(); }

    TempDir dir;
    PosixFileSystem fs;
};

TEST_F(ExistenceTest, DirectoryRules) {
    struct Case {
        std::string path;
        bool expected;
    };
    // A lone backslash counts as the root, while an empty path is not taken for the current
    // directory. The upper-cased root() shows that the parents of the temporary directory are
    // matched without regard to case as well.
    const Case cases[] = {
        {"", false},
        {"/", true},
        {"\\", true},
        {root(), true},
        {root() + "/", true},
        {root() + "\\", true},
        {backslashed(root()) + "\\", true},
        {root() + "/Paf/data", true},
        {root() + "/PAF/DATA/", true},   // the command line arrives in upper case
        {root() + "/paf\\Data\\", true},
        {upperAscii(root()) + "/PAF/DATA/", true},
        {root() + "/.hidden/", true},
        {root() + "/plain", false},      // a file is not a directory
        {root() + "/plain/", false},
        {root() + "/missing/", false},
        {root() + "/Paf/missing/data/", false},
    };
    for (const Case& c : cases) EXPECT_EQ(directoryExists(fs, c.path), c.expected) << '"' << c.path << '"';
}

// PosixFileSystem gives drive letters no meaning of their own here: "Q:\" is a relative path whose
// first component must exist in the current directory. That is why the test moves there first.
TEST_F(ExistenceTest, DriveRootIsUsableOnlyWhenSuchADirectoryExists) {
    fsys::create_directories(dir.path() / "q:");
    InDirectory here(dir.path());
    EXPECT_TRUE(directoryExists(fs, "Q:\\"));
    EXPECT_TRUE(directoryExists(fs, "q:/"));
    EXPECT_FALSE(directoryExists(fs, "A:\\"));
    // There is no "C:" entry, so the path fails at its first component.
    EXPECT_FALSE(directoryExists(fs, "C:\\PAF\\DATA\\"));
}

TEST_F(ExistenceTest, FileRules) {
    struct Case {
        std::string path;
        bool expected;
    };
    // Upper case on purpose, as the disk has Paf/data.
    const std::string data = root() + "/PAF/DATA/";
    // A pattern must cover the whole name: "NAME2.DAT?" asks for one character more than name2.dat
    // has. "INDIV*" matches an entry, but only a directory, so it finds no file. The INDIV2.DAT
    // directory lies in root(), not under data.
    const Case cases[] = {
        {"", false},
        {data + "NAME2.DAT", true},  // name2.dat on disk
        {data + "name2.dat", true},
        {data + "Name2.Dat", true},
        {backslashed(root()) + "\\paf\\data\\NAME2.DAT", true},
        {data + "*.DAT", true},
        {data + "NAME?.DAT", true},
        {data + "N*", true},
        {data + "*", true},
        {data + "*.OLD", false},
        {data + "NAME2.DA", false},
        {data + "NAME2.DAT?", false},
        {data + "INDIV2.DAT", false},
        {data, false},                       // no name at all
        {root() + "/missing/NAME2.DAT", false},
        {root() + "/INDIV2.DAT", false},     // a directory does not count as a file
        {root() + "/INDIV*", false},
        {root() + "/.ZORBIK.DCT", true},     // hidden
        {root() + "/.zorbik.*", true},
        {root() + "/PLAIN", true},
    };
    for (const Case& c : cases) EXPECT_EQ(fileExists(fs, c.path), c.expected) << '"' << c.path << '"';
}

// Looking up a file needs search permission on its directories and none on the file itself, so
// even a file with no permissions at all is found. An existence check that opened the file would
// fail here for an ordinary user.
TEST_F(ExistenceTest, ReadOnlyAndUnreadableFilesCount) {
    dir.writeText("locked.dat", "x");
    dir.writeText("sealed.dat", "x");
    fsys::permissions(dir.path() / "locked.dat", fsys::perms::owner_read | fsys::perms::group_read);
    fsys::permissions(dir.path() / "sealed.dat", fsys::perms::none);
    EXPECT_TRUE(fileExists(fs, root() + "/LOCKED.DAT"));
    EXPECT_TRUE(fileExists(fs, root() + "/SEALED.DAT"));
    fsys::permissions(dir.path() / "sealed.dat", fsys::perms::owner_all);
}

TEST_F(ExistenceTest, FileInTheCurrentDirectory) {
    InDirectory here(dir.path() / "Paf" / "data");
    // A path without a directory part is looked for in the current directory, in any letter case
    // and with wildcards.
    EXPECT_TRUE(fileExists(fs, "NAME2.DAT"));
    EXPECT_TRUE(fileExists(fs, "m*.dat"));
    // INDIV2.DAT exists only two levels up, and as a directory, so a bare name must not find it.
    EXPECT_FALSE(fileExists(fs, "INDIV2.DAT"));
}

}  // namespace
}  // namespace vc::test

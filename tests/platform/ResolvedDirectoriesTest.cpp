// The directories a file system remembers against the plain walk of every component: on a
// tree changed at random between look-ups (directories made and removed, an exact twin in the
// letter case the path gives made beside one found in another case, files made), each path
// resolves as the walk resolves it at that moment, for a look-up and for an open. Each change
// made between two uses of a remembered directory is seen at the next use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/PosixFileSystem.h"
#include "platform/ResolvedDirectories.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

namespace fs = std::filesystem;

const char* const kNames[] = {"data", "sub", "paf"};

std::string spelled(const std::string& name, int how) {
    std::string text = name;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (how == 1 || (how == 2 && i == 0)) text[i] = static_cast<char>(text[i] - 32);
    return text;
}

// The entry of dir folded equal to name, if any (the tree keeps at most one, or an exact
// upper-case twin beside it).
std::vector<fs::path> foldedEntries(const fs::path& dir, const std::string& name) {
    std::vector<fs::path> found;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        std::string entryName = entry.path().filename().string();
        if (entryName.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size(); ++i) same &= (entryName[i] | 32) == (name[i] | 32);
        if (same) found.push_back(entry.path());
    }
    return found;
}

// A directory somewhere in the tree, up to two levels down.
fs::path someDirectory(std::mt19937& random, const fs::path& root) {
    fs::path dir = root;
    for (int depth = static_cast<int>(random() % 3); depth > 0; --depth) {
        std::vector<fs::path> below = foldedEntries(dir, kNames[random() % 3]);
        if (below.empty() || !fs::is_directory(below.front())) break;
        dir = below[random() % below.size()];
    }
    return dir;
}

void changeTree(std::mt19937& random, const fs::path& root) {
    const fs::path dir = someDirectory(random, root);
    const std::string name = kNames[random() % 3];
    const std::vector<fs::path> existing = foldedEntries(dir, name);
    switch (random() % 4) {
        case 0:  // a directory where none of its letters is
            if (existing.empty()) fs::create_directory(dir / spelled(name, static_cast<int>(random() % 3)));
            break;
        case 1:  // the exact twin, as the paths write it, beside one in another case
            if (existing.size() == 1 && existing.front().filename() != spelled(name, 1))
                fs::create_directory(dir / spelled(name, 1));
            break;
        case 2:
            if (!existing.empty()) fs::remove_all(existing[random() % existing.size()]);
            break;
        default:
            if (fs::is_directory(dir)) std::ofstream(dir / "NAME2.DAT").put('x');
    }
}

TEST(ResolvedDirectories, EveryPathResolvesAsTheWalkOfEachComponentResolvesIt) {
    TempDir dir;
    PosixFileSystem posix;
    std::mt19937 random(29);
    const std::string root = dir.path().string();
    for (int step = 0; step < 600; ++step) {
        changeTree(random, dir.path());
        for (int ask = 0; ask < 4; ++ask) {
            std::string path = root;
            for (int depth = 1 + static_cast<int>(random() % 3); depth > 0; --depth)
                path += (random() % 2 ? "/" : "\\") + spelled(kNames[random() % 3], static_cast<int>(random() % 3));
            path += random() % 2 ? "/NAME2.DAT" : "\\name2.dat";
            const std::string walked = PosixFileSystem::resolve(path);
            std::error_code error;
            ASSERT_EQ(posix.hostPath(path), fs::exists(walked, error) ? walked : path) << "step " << step << ": " << path;
            // The path an open goes to, or names in its refusal, found or not.
            std::string opened;
            try {
                opened = posix.open(path, OpenMode::ReadOnly)->path();
            } catch (const FileError& refused) {
                opened = refused.path;
            }
            ASSERT_EQ(opened, walked) << "step " << step << ": " << path;
        }
    }
}

// A tree root/prof/run on disk, remembered as root/PROF/RUN/ is written: both components
// were found in another letter case.
struct Remembered {
    TempDir dir;
    fs::path prof = dir.path() / "prof";
    fs::path run = prof / "run";
    std::string dos = dir.path().string() + "/PROF/RUN/";

    Remembered() { fs::create_directories(run); }
    void rememberIn(ResolvedDirectories& directories) const {
        directories.remember(dos, run.string(), {(dir.path() / "PROF").string(), (prof / "RUN").string()});
    }
};

struct Change {
    const char* what;
    void (*make)(const Remembered&);
    bool holds;  // whether the walk still finds run where it was
};

const Change kChanges[] = {
    {"a file made in the directory", [](const Remembered& t) { std::ofstream(t.run / "NAME2.DAT").put('x'); }, true},
    {"another name made beside an ancestor", [](const Remembered& t) { fs::create_directory(t.dir.path() / "other"); },
     true},
    {"the directory in another letter case beside it",
     [](const Remembered& t) { fs::create_directory(t.prof / "Run"); }, true},
    {"the directory in the case written", [](const Remembered& t) { fs::create_directory(t.prof / "RUN"); }, false},
    {"an ancestor in the case written", [](const Remembered& t) { fs::create_directory(t.dir.path() / "PROF"); }, false},
    {"a file in the case written", [](const Remembered& t) { std::ofstream(t.prof / "RUN").put('x'); }, false},
    {"the directory removed", [](const Remembered& t) { fs::remove(t.run); }, false},
    {"the directory renamed", [](const Remembered& t) { fs::rename(t.run, t.prof / "walk"); }, false},
    {"the directory renamed into the case written", [](const Remembered& t) { fs::rename(t.run, t.prof / "RUN"); },
     false},
    {"an ancestor renamed", [](const Remembered& t) { fs::rename(t.prof, t.dir.path() / "moved"); }, false},
    {"an ancestor removed with it", [](const Remembered& t) { fs::remove_all(t.prof); }, false},
    {"the directory replaced by another",
     [](const Remembered& t) {
         fs::rename(t.run, t.prof / "old");
         fs::create_directory(t.run);
     },
     true},
    {"an ancestor replaced by another with the directory",
     [](const Remembered& t) {
         fs::rename(t.prof, t.dir.path() / "old");
         fs::create_directories(t.run);
     },
     true},
};

// After each change, the next use agrees with the plain check; where the entry still holds,
// a change after that (the directory in the case written, then the directory removed) is
// seen too, so a directory that has been replaced is checked in its new form.
TEST(ResolvedDirectories, AChangeBetweenTwoUsesIsSeenAtTheNextUse) {
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.what);
        Remembered tree;
        ResolvedDirectories directories;
        tree.rememberIn(directories);
        const std::string* host = directories.find(tree.dos);
        ASSERT_NE(host, nullptr);
        EXPECT_EQ(*host, tree.run.string());
        change.make(tree);
        host = directories.find(tree.dos);
        ASSERT_EQ(host != nullptr, change.holds);
        if (!change.holds) continue;
        EXPECT_EQ(*host, tree.run.string());
        fs::create_directory(tree.prof / "RUN");
        EXPECT_EQ(directories.find(tree.dos), nullptr);
        fs::remove(tree.prof / "RUN");
        ASSERT_NE(directories.find(tree.dos), nullptr);
        fs::remove_all(tree.run);
        EXPECT_EQ(directories.find(tree.dos), nullptr);
    }
}

// A link on the way turned to a directory without the rest of the path is seen.
TEST(ResolvedDirectories, ALinkOnTheWayTurnedElsewhereIsSeen) {
    Remembered tree;
    fs::create_directory(tree.dir.path() / "empty");
    fs::create_directory_symlink(tree.prof, tree.dir.path() / "link");
    const fs::path host = tree.dir.path() / "link" / "run";
    const std::string dos = tree.dir.path().string() + "/LINK/RUN/";
    ResolvedDirectories directories;
    directories.remember(dos, host.string(), {(tree.dir.path() / "LINK").string(), (tree.dir.path() / "link/RUN").string()});
    ASSERT_NE(directories.find(dos), nullptr);
    fs::remove(tree.dir.path() / "link");
    fs::create_directory_symlink(tree.dir.path() / "empty", tree.dir.path() / "link");
    EXPECT_EQ(directories.find(dos), nullptr);
}

}  // namespace
}  // namespace vc::test

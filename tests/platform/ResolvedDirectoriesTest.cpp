// The directories a file system remembers against the plain walk of every component: on a
// tree changed at random between look-ups (directories made and removed, an exact twin in the
// letter case the path gives made beside one found in another case, files made), each path
// resolves as the walk resolves it at that moment, for a look-up and for an open.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "platform/PosixFileSystem.h"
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

}  // namespace
}  // namespace vc::test

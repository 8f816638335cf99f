// --list: the table's order, counts and escapes on a small database, the counts of random
// databases against a census of their own, the order of random names against the plain
// sort by the tree's comparison, and nothing written, nothing created.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "paf/DatabaseImage.h"
#include "paf/TreeOrder.h"
#include "platform/PosixFileSystem.h"
#include "shell/ListCommand.h"
#include "tests/support/PafFixture.h"
#include "tests/support/RandomDatabase.h"
#include "tests/support/ToolTestSupport.h"

namespace vc::test {
namespace {

TEST(ListCommand, NamesInOrderWithTheirCountsAndEscapes) {
    TempDir dir;
    // In file order: smith 1, Adams 2, "a\b" 3, SMITH 4, "ab<TAB>" 5, "_x" 6, one of 17 letters 7.
    writeDatabase(dir, {"smith", "Adams", "a\\b", "SMITH", "ab\t", "_x", "ABCDEFGHIJKLMNOPQ"},
                  {IndividualSpec{{{0, 1}, {2, 1}, {4, 4}, {6, 9}}, false, {}},  // 9 is beyond N
                   IndividualSpec{{{0, 2}}, true, {}}},                          // deleted
                  {MarriageSpec{{{10, 4}, {21, 5}}, false, {}}});
    const Snapshot before = snapshot(dir);
    ToolRun run = runTool(runListCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // In the order of the name tree, only the letters folded, to capitals: "_" (0x5F) sorts
    // after them, and "\" (0x5C) after D; smith and SMITH tie and go by number.
    EXPECT_EQ(linesOf(run.out), (std::vector<std::string>{"number\tcount\tname", "5\t1\tab\\x09",
                                                          "7\t0\tABCDEFGHIJKLMNOP", "2\t0\tAdams", "3\t0\ta\\x5Cb",
                                                          "1\t2\tsmith", "4\t2\tSMITH", "6\t0\t_x"}));
    EXPECT_EQ(snapshot(dir), before);
}

TEST(ListCommand, CountsAreTheCensusOfRandomDatabases) {
    for (unsigned seed = 1; seed <= 20; ++seed) {
        std::mt19937 random(seed * 104729);
        TempDir dir;
        writeRandomDatabase(dir, random, RandomDatabaseOptions{});
        const Snapshot before = snapshot(dir);
        ToolRun run = runTool(runListCommand, dir.dir());
        ASSERT_EQ(run.exitCode, 0) << "seed " << seed << ": " << run.err;

        // The census, counted here from the bytes: live records the header counts, as far as
        // the file holds them, references 1 to N.
        const auto& names = before.at("NAME2.DAT");
        const int n = std::stoi(std::string(names.begin() + 1, names.begin() + 11));
        std::vector<long> uses(static_cast<std::size_t>(n) + 1, 0);
        struct Layout {
            const char* file;
            std::size_t length;
            std::size_t deleted;
            std::vector<int> refs;
        };
        const Layout layouts[] = {
            {"INDIV2.DAT", 92, 10, {0, 2, 4, 6, 8, 15, 17, 19, 21, 27, 29, 31, 33, 39, 41, 43, 45, 51, 53, 55, 57, 62, 67, 72}},
            {"MARR2.DAT", 28, 27, {10, 12, 14, 16, 21}}};
        for (const Layout& layout : layouts) {
            const auto& bytes = before.at(layout.file);
            const long count = std::stol(std::string(bytes.begin() + 1, bytes.begin() + 11));
            for (long i = 1; i <= count; ++i) {
                std::vector<std::uint8_t> record(layout.length, 0);
                for (std::size_t b = 0; b < layout.length; ++b) {
                    std::size_t at = static_cast<std::size_t>(i) * layout.length + b;
                    if (at < bytes.size()) record[b] = bytes[at];
                }
                if (record[layout.deleted] == 'D') continue;
                for (int offset : layout.refs) {
                    int v = static_cast<std::int16_t>(record[static_cast<std::size_t>(offset)] |
                                                      (record[static_cast<std::size_t>(offset) + 1] << 8));
                    if (v >= 1 && v <= n) ++uses[static_cast<std::size_t>(v)];
                }
            }
        }
        std::vector<std::string> lines = linesOf(run.out);
        ASSERT_EQ(lines.size(), static_cast<std::size_t>(n) + 1) << "seed " << seed;
        std::vector<bool> seen(static_cast<std::size_t>(n) + 1, false);
        for (std::size_t i = 1; i < lines.size(); ++i) {
            std::istringstream fields(lines[i]);
            int number = 0;
            long count = -1;
            fields >> number >> count;
            ASSERT_TRUE(number >= 1 && number <= n && !seen[static_cast<std::size_t>(number)]) << lines[i];
            seen[static_cast<std::size_t>(number)] = true;
            EXPECT_EQ(count, uses[static_cast<std::size_t>(number)]) << "seed " << seed << ": " << lines[i];
        }
        EXPECT_EQ(snapshot(dir), before) << "seed " << seed;
    }
}

// Names of every kind of byte but NUL, many alike but for letter case or a last character,
// some longer than the 16 that count: the listing's order is the one a stable sort of the
// numbers by the tree's comparison of their fields gives.
TEST(ListCommand, TheOrderOfRandomNamesIsThePlainSortByTheTreesComparison) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        std::mt19937 random(seed * 7919);
        std::vector<std::string> names = {"Name"};
        const std::string alphabet = "aAbBzZ _\\-09~\x7f\x80\xe9\xff";
        const int count = 1 + static_cast<int>(random() % 400);
        for (int k = 0; k < count; ++k) {
            // Half of them alike in their first nine characters but for letter case.
            std::string name = random() % 2 ? "" : "abZabZab_";
            for (char& c : name)
                if (random() % 2 && c != '_') c = static_cast<char>(c ^ 0x20);
            for (int length = static_cast<int>(random() % 10); length > 0; --length)
                name += alphabet[random() % alphabet.size()];
            if (name.empty()) name = "z";
            names.push_back(name);
        }
        TempDir dir;
        writeDatabase(dir, names, {}, {});
        ToolRun run = runTool(runListCommand, dir.dir());
        ASSERT_EQ(run.exitCode, 0) << run.err;

        PosixFileSystem posix;
        const DatabaseImage image = readDatabaseImage(posix, dir.dir());
        const auto n = static_cast<std::int32_t>(names.size());
        std::vector<std::int32_t> expected(static_cast<std::size_t>(n));
        for (std::int32_t k = 1; k <= n; ++k) expected[static_cast<std::size_t>(k - 1)] = k;
        std::stable_sort(expected.begin(), expected.end(), [&](std::int32_t a, std::int32_t b) {
            const std::string fieldA = treeFieldOf(nameTextOf(image.names.record(a + 1)));
            const std::string fieldB = treeFieldOf(nameTextOf(image.names.record(b + 1)));
            return compareTreeFields(fieldA.data(), fieldB.data()) < 0;
        });
        std::vector<std::int32_t> listed;
        const std::vector<std::string> lines = linesOf(run.out);
        for (std::size_t i = 1; i < lines.size(); ++i) listed.push_back(std::stoi(lines[i]));
        EXPECT_EQ(listed, expected) << "seed " << seed;
    }
}

TEST(ListCommand, MissingFilesAndDirectories) {
    TempDir dir;
    dir.write("NAME2.DAT", nameFile({"Name", "Smith"}));
    ToolRun run = runTool(runListCommand, dir.dir());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(linesOf(run.out).size(), 3u);
    EXPECT_EQ(dir.listing(), std::vector<std::string>{"NAME2.DAT"}) << "INDIV2.DAT and MARR2.DAT are not created";

    TempDir empty;
    run = runTool(runListCommand, empty.dir());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("holds no NAME2.DAT"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");

    run = runTool(runListCommand, empty.file("nowhere"));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("is not a directory"), std::string::npos) << run.err;

    TempDir shortFile;
    auto names = nameFile({"Name", "Smith", "Jones"});
    names.resize(names.size() - 21);
    shortFile.write("NAME2.DAT", names);
    run = runTool(runListCommand, shortFile.dir());
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("announces 3 names but holds 2"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace vc::test

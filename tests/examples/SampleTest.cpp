// The bundled sample database: it is what the generator writes, and it is a well-formed PAF
// database with the mess it is meant to show (letter-case twins, unused names, deleted records).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "tests/support/PafDatabase.h"
#include "tests/support/PafFixture.h"
#include "tests/support/TempDir.h"

namespace vc::test {
namespace {

// The directory is fixed at compile time and lies in the source tree, so the tests read the sample
// files kept there.
const std::filesystem::path kSample = std::filesystem::path(VELLUMCRAFT_SOURCE_DIR) / "examples" / "sample";

// Binary mode keeps every byte as stored. A file that cannot be opened gives an empty vector and
// no error.
std::vector<std::uint8_t> readSample(const std::string& name) {
    std::ifstream in(kSample / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The count is the text in bytes 1 to 10; byte 0 is not part of it. atoi skips leading blanks and
// stops at the first character that is no digit, so "1234      " gives 1234. The vector must hold
// at least 11 bytes.
int headerCount(const std::vector<std::uint8_t>& bytes) {
    return std::atoi(std::string(bytes.begin() + 1, bytes.begin() + 11).c_str());
}

// Folds only a to z, whatever the locale; other bytes pass unchanged. "McAllister" and
// "Mcallister" both become "MCALLISTER".
std::string folded(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

TEST(Sample, IsWhatTheGeneratorWrites) {
    std::filesystem::path tool = std::filesystem::path(VELLUMCRAFT_BINARY).parent_path() / "make_sample";
    // The generator is looked for beside the main program. Without it there is nothing to compare,
    // so the test is skipped and does not fail.
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << "make_sample is not built";
    TempDir out;
    // The quotes keep a path with blanks in it as one shell argument.
    std::string command = "'" + tool.string() + "' '" + out.path().string() + "' > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    // The comparison is byte for byte, so the generator must write the same bytes on every run.
    for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"})
        EXPECT_EQ(out.read(name), readSample(name)) << name << " differs: regenerate examples/sample";
}

TEST(Sample, IsAWellFormedDatabaseWithTheMessOfRealData) {
    auto names = readSample("NAME2.DAT");
    auto individuals = readSample("INDIV2.DAT");
    auto marriages = readSample("MARR2.DAT");
    const int n = headerCount(names), m = headerCount(individuals), k = headerCount(marriages);
    // The header takes the room of one record, hence n + 1, and record r starts at r times the
    // record length. These size checks must stop the test, because the reads below rely on them.
    ASSERT_EQ(names.size(), static_cast<std::size_t>((n + 1) * kNameRecordLength));
    ASSERT_EQ(individuals.size(), static_cast<std::size_t>((m + 1) * kIndividualRecordLength));
    ASSERT_EQ(marriages.size(), static_cast<std::size_t>((k + 1) * kMarriageRecordLength));
    EXPECT_GE(n, 200);
    EXPECT_GE(m, 300);

    std::vector<std::string> texts = namesOf(names);
    EXPECT_EQ(texts[0], "Name") << "the root name is record 1";
    // The last byte of each text field must be NUL, so that the text ends inside its own field.
    for (int r = 1; r <= n; ++r)
        EXPECT_EQ(names[static_cast<std::size_t>(r * kNameRecordLength + kNameTextOffset + kNameTextBytes - 1)], 0)
            << "name " << r << " has no NUL";

    // Indexed by name number. Number 0 means that a reference names nobody, so slot 0 stays
    // unused.
    std::vector<int> uses(static_cast<std::size_t>(n + 1), 0);
    int deletedIndividuals = 0, deletedMarriages = 0;
    for (int i = 1; i <= m; ++i) {
        const int base = i * kIndividualRecordLength;
        bool deleted = individuals[static_cast<std::size_t>(base + kIndividualDeletedOffset)] == 'D';
        deletedIndividuals += deleted;
        for (int offset : individualRefOffsets) {
            int v = nameNumberAt(individuals, base + offset);
            // The range is checked for deleted records too, and must be checked before v is used
            // as an index.
            ASSERT_TRUE(v >= 0 && v <= n) << "individual " << i << " offset " << offset;
            // A deleted record does not count as a use, so a name that only deleted records refer
            // to is still unused.
            if (!deleted && v > 0) ++uses[static_cast<std::size_t>(v)];
        }
    }
    for (int j = 1; j <= k; ++j) {
        const int base = j * kMarriageRecordLength;
        bool deleted = marriages[static_cast<std::size_t>(base + kMarriageDeletedOffset)] == 'D';
        deletedMarriages += deleted;
        for (int offset : marriageRefOffsets) {
            int v = nameNumberAt(marriages, base + offset);
            ASSERT_TRUE(v >= 0 && v <= n) << "marriage " << j << " offset " << offset;
            if (!deleted && v > 0) ++uses[static_cast<std::size_t>(v)];
        }
    }
    EXPECT_GE(deletedIndividuals, 2);
    EXPECT_GE(deletedMarriages, 1);

    // Holds texts, not record numbers: a text goes in as soon as one record with it is unused. A
    // text that must be absent therefore needs every one of its records in use.
    std::set<std::string> unused;
    std::map<std::string, std::set<std::string>> byFoldedText;
    for (int r = 1; r <= n; ++r) {
        // Name records count from 1 and the vector from 0, so record r has its text at r - 1.
        const std::string& text = texts[static_cast<std::size_t>(r - 1)];
        if (uses[static_cast<std::size_t>(r)] == 0) unused.insert(text);
        byFoldedText[folded(text)].insert(text);
    }
    for (const char* name : {"ZEBEDEE", "CROWTHER", "Gretna Green"}) EXPECT_TRUE(unused.count(name)) << name;
    for (const char* name : {"HARTWELL", "Illinois", "McAllister", "VAN DER BERG", "de la Cruz", "Springfield"})
        EXPECT_EQ(unused.count(name), 0u) << name;
    int caseTwins = 0;
    // Each folded text adds at most one, however many spellings it has: the three forms of
    // MCALLISTER count as one.
    for (const auto& [key, spellings] : byFoldedText) caseTwins += spellings.size() > 1;
    EXPECT_GE(caseTwins, 10) << "names stored twice in different letter case";
    // For a missing key the brackets insert an empty set, which then fails the comparison.
    EXPECT_EQ(byFoldedText["MCALLISTER"], (std::set<std::string>{"MCALLISTER", "McAllister", "Mcallister"}));
}

}  // namespace
}  // namespace vc::test

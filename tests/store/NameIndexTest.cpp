// NameIndex against the linear findElement on many random tables full of case duplicates:
// the same answer for every key and every range; the table's findName against a plain
// linear search; and the same table after a replay of a random dictionary as a replay done
// line by line with the plain search.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "core/CaseDictionary.h"
#include "paf/TextLines.h"
#include "platform/PosixFileSystem.h"
#include "store/NameIndex.h"
#include "tests/support/NameTableBuilder.h"
#include "tests/support/RunRig.h"
#include "tests/support/TempDir.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {
namespace {

// Short names over a few letters in both cases and some bytes that do not fold, so that
// most names have case duplicates and some differ only beyond the folding.
std::string randomName(std::mt19937& random) {
    static const std::string alphabet = "aAbBzZ_[ \x84\x8E";
    std::uniform_int_distribution<int> length(0, 4);
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string name;
    for (int n = length(random); n > 0; --n) name += alphabet[pick(random)];
    if (random() % 50 == 0) name = std::string(18, 'a');  // longer than the field
    return name;
}

std::string flipCase(std::string text, std::mt19937& random) {
    for (char& c : text) {
        if (random() % 2 == 0) continue;
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 32);
        else if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return text;
}

class NameIndexTest : public testing::Test, public RunRig {
protected:
    void randomTable(std::mt19937& random) {
        state.names.release();
        std::uniform_int_distribution<int> size(0, 60);
        std::vector<std::string> names;
        for (int n = size(random); n > 0; --n) names.push_back(randomName(random));
        buildNameTable(state.names, names);
        state.counts.nameCount = static_cast<std::int32_t>(names.size());
        tableNames = names;
        state.names.searchByName(state.counts.nameCount);
        if (random() % 2 == 0) state.names.sortByName(state.counts.nameCount);  // as the alphabetising leaves it
    }

    std::string randomKey(std::mt19937& random) const {
        if (tableNames.empty() || random() % 4 == 0) return randomName(random);
        std::uniform_int_distribution<std::size_t> pick(0, tableNames.size() - 1);
        return tableNames[pick(random)];
    }

    std::vector<NameEntry> table() const {
        std::vector<NameEntry> entries;
        for (std::int32_t i = 0; i <= state.counts.nameCount; ++i) entries.push_back(entryAt(state.names, i));
        return entries;
    }

    // The lowest entry 1 to N whose name equals key's, A-Z folded; -2 when none.
    std::int32_t plainFind(const NameEntry& key) const {
        const std::string wanted = lowerAscii(nameField(key));
        for (std::int32_t i = 1; i <= state.counts.nameCount; ++i)
            if (lowerAscii(nameField(entryAt(state.names, i))) == wanted) return i;
        return -2;
    }

    std::vector<std::string> tableNames;
};

// A random table in a bare store, described by the name search over 1 to N.
struct StoreTable {
    RecordStore store;
    ArrayRequest request;
    std::int16_t handle = 0;
    std::int32_t count = 0;
};

void fillStoreTable(StoreTable& table, std::mt19937& random) {
    std::uniform_int_distribution<int> size(0, 60);
    std::vector<std::string> names;
    for (int n = size(random); n > 0; --n) names.push_back(randomName(random));
    table.count = static_cast<std::int32_t>(names.size());
    table.handle = createNameTable(table.store, names);
    table.request = nameSort(table.handle, 1, table.count);
    if (random() % 2 == 0) table.store.sortElements(table.request);  // as the alphabetising leaves it
}

TEST(NameIndex, AnswersAsTheLinearSearchOnRandomTables) {
    std::mt19937 random(20240611);
    int found = 0, missed = 0;
    for (int round = 0; round < 400; ++round) {
        StoreTable table;
        fillStoreTable(table, random);
        ArrayRequest& request = table.request;
        // Mostly the search description itself, sometimes another range or description.
        std::uniform_int_distribution<std::int32_t> bound(-3, table.count + 3);
        switch (random() % 8) {
            case 0: request.first() = bound(random); request.last = bound(random); break;
            case 1: request.exactCase = 1; break;
            case 2: request.keyLength = 0; break;
            case 3: request.handle = 512; break;
            default: break;
        }
        NameIndex index;
        index.build(table.store, request);
        const std::vector<std::string> names = namesOf(table.store, table.handle, table.count);
        for (int probe = 0; probe < 40; ++probe) {
            NameEntry key{};
            const std::string name = names.empty() || random() % 4 == 0 ? randomName(random) : names[random() % names.size()];
            setNameField(key, flipCase(name, random));
            key.oldNumber = static_cast<std::int32_t>(random());  // only the name may count
            std::int32_t linear = table.store.findElement(&key, request);
            ASSERT_EQ(index.find(table.store, request, key), linear)
                << "round " << round << " key '" << nameField(key) << "' first " << request.first() << " last " << request.last;
            (linear >= 0 ? found : missed)++;
        }
    }
    EXPECT_GT(found, 1000) << "the keys mostly hit";
    EXPECT_GT(missed, 500) << "and sometimes miss";
}

TEST_F(NameIndexTest, TheTableFindsAsThePlainSearchWhileItsNamesChange) {
    std::mt19937 random(777);
    int renamed = 0;
    for (int round = 0; round < 200; ++round) {
        randomTable(random);
        for (int step = 0; step < 30; ++step) {
            NameEntry key{};
            setNameField(key, flipCase(randomKey(random), random));
            // An empty table has an empty range, which the search refuses with -4.
            const std::int32_t expected = state.counts.nameCount == 0 ? -4 : plainFind(key);
            ASSERT_EQ(state.names.findName(nameField(key)), expected) << "round " << round << " step " << step;
            if (state.counts.nameCount == 0) continue;
            // Now and then an entry renamed in place, or recased, as the dialog and the replay do.
            const auto at = static_cast<std::int32_t>(1 + random() % static_cast<unsigned>(state.counts.nameCount));
            NameEntry entry = entryAt(state.names, at);
            if (random() % 3 == 0) {
                setNameField(entry, randomName(random));
                ++renamed;
            } else {
                setNameField(entry, flipCase(nameField(entry), random));
            }
            storeEntry(state.names, at, entry);
        }
    }
    EXPECT_GT(renamed, 1000) << "names changed under the search";
}

TEST_F(NameIndexTest, TheReplayEndsAsALineByLineLinearReplay) {
    std::mt19937 random(1999);
    int changedRounds = 0;
    for (int round = 0; round < 150; ++round) {
        randomTable(random);
        std::string dictionary;
        for (auto line = random() % 80; line > 0; --line) {
            dictionary += random() % 10 == 0 ? std::string() : flipCase(randomKey(random), random);
            dictionary += random() % 3 == 0 ? "\n" : "\r\n";
        }
        const std::vector<NameEntry> before = table();
        // The replay step by step with the linear search.
        for (const std::string& line : splitLines(dictionary)) {
            if (line.empty()) continue;
            NameEntry key{};
            setNameField(key, line);
            std::int32_t j = plainFind(key);
            if (j >= 1) {
                NameEntry entry = entryAt(state.names, j);
                setNameField(entry, nameField(key));
                storeEntry(state.names, j, entry);
            }
        }
        std::vector<NameEntry> expected = table();
        if (std::memcmp(expected.data(), before.data(), expected.size() * sizeof(NameEntry)) != 0) ++changedRounds;
        // The same replay from the same table, through the dictionary file.
        for (std::int32_t i = 0; i <= state.counts.nameCount; ++i)
            storeEntry(state.names, i, before[static_cast<std::size_t>(i)]);
        dir.writeText("ZORBIK.DCT", dictionary);
        CaseDictionary(state.run.fs, state.run.dataDirectory).replay(state.names);
        std::vector<NameEntry> actual = table();
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t i = 0; i < actual.size(); ++i)
            ASSERT_EQ(std::memcmp(&actual[i], &expected[i], sizeof(NameEntry)), 0) << "round " << round << " entry " << i;
    }
    EXPECT_GT(changedRounds, 75) << "most replays change a letter case";
}

}  // namespace
}  // namespace vc::test

// The rewrite tests' bench: run state, recording console, table set-up and the test loader.
#include "tests/support/RewriteRig.h"

#include <algorithm>
#include <numeric>

#include "core/ChangeList.h"
#include "paf/FileNames.h"
#include "paf/PafFiles.h"
#include "paf/Rotation.h"
#include "rewrite/NameFile.h"
#include "rewrite/NameTree.h"
#include "rewrite/NewNameOrder.h"
#include "rewrite/RewriteRecords.h"
#include "tests/support/NameTableBuilder.h"
#include "tests/support/PafDatabase.h"

namespace vc::test {

// The screen is updated and onPut called even while recording is off. Characters put side by side,
// left to right, join the latest run: columns 10, 11 and 12 of a row make one run, and a put at
// column 20 starts another. Colours do not split a run.
void RecordingConsole::put(int row, int column, std::uint8_t ch, int fg, int bg) {
    VirtualConsole::put(row, column, ch, fg, bg);
    if (onPut) onPut(row, column, ch);
    if (!recording) return;
    if (!runs_.empty()) {
        Run& last = runs_.back();
        if (last.row == row && last.column + static_cast<int>(last.text.size()) == column) {
            last.text.push_back(static_cast<char>(ch));
            return;
        }
    }
    runs_.push_back(Run{row, column, std::string(1, static_cast<char>(ch))});
}

// Matches a whole run: text that is just part of a longer run, or was written in two pieces with
// something else put between them, is not found.
bool RecordingConsole::wrote(int row, int column, const std::string& text) const {
    return std::any_of(runs_.begin(), runs_.end(),
                       [&](const Run& run) { return run.row == row && run.column == column && run.text == text; });
}

void RewriteRig::createTable(std::int32_t nameCount) {
    // Released first so that one rig can be given a new table several times. The count is set only
    // after creation has succeeded.
    state.names.release();
    if (state.names.create(nameCount) < 0) throw std::runtime_error("name table not created");
    state.counts.nameCount = nameCount;
}

// Entries are stored in the order given, without sorting, at positions counted from 1. Fields that
// a TableEntry does not set stay zero.
void RewriteRig::setTable(const std::vector<TableEntry>& entries) {
    createTable(static_cast<std::int32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TableEntry& e = entries[i];
        NameEntry element{};
        setNameField(element, e.name);
        element.useCount = e.useCount;
        element.oldNumber = e.oldNumber;
        element.newNumber = e.newNumber;
        element.leftLink = e.leftLink;
        element.rightLink = e.rightLink;
        storeEntry(state.names, static_cast<std::int32_t>(i + 1), element);
    }
}

NameEntry RewriteRig::entry(std::int32_t index) {
    return entryAt(state.names, index);
}

std::string RewriteRig::nameAt(std::int32_t index) { return trimTrailingBlanks(nameField(entry(index))); }

// The order of the records is kept, which matters because a later change of a name overrides an
// earlier one in modelOf.
void RewriteRig::openChanges(const std::vector<std::pair<int, int>>& records) {
    state.changes.open(state.run.fs, state.run.dataDirectory);
    for (auto [oldName, newName] : records) state.changes.append(oldName, newName);
}

namespace {

// Works on unsigned bytes and folds A-Z alone, so 'B' (66) becomes 98 and bytes above 127 sort
// after all the letters, whatever the locale.
std::uint8_t lowerByte(char c) {
    auto b = static_cast<std::uint8_t>(c);
    return b >= 'A' && b <= 'Z' ? static_cast<std::uint8_t>(b + 32) : b;
}

std::int32_t countOf(const std::vector<std::uint8_t>& file) { return static_cast<std::int32_t>(headerCount(file)); }

}  // namespace

// Builds the table from the data files in three steps: names in file order with no uses, a count
// of the references in live records, then the sort into list order. Letter case is left as the
// file has it. NAME2.DAT must hold all the records its header counts, for its bytes are read
// without a bounds check.
void RewriteRig::loadAsAfterCensus() {
    std::vector<std::uint8_t> names = dir.read("NAME2.DAT");
    std::int32_t n = countOf(names);
    std::vector<TableEntry> entries;
    for (std::int32_t k = 1; k <= n; ++k) {
        std::string text;
        for (std::size_t i = 0; i < 16; ++i) {
            std::uint8_t byte = names[static_cast<std::size_t>(k * kNameRecordLength + kNameTextOffset) + i];
            if (byte == 0) break;
            text.push_back(static_cast<char>(byte));
        }
        entries.push_back(TableEntry{text, 0, k});
    }

    auto census = [&](const std::string& file, int length, int deletedOffset, const auto& offsets, std::int32_t& count) {
        std::vector<std::uint8_t> bytes = dir.read(file);
        count = countOf(bytes);
        // Makes the buffer exactly as long as the header says: records missing or cut short at the
        // end read as zeros, which refer to no name, and surplus bytes are dropped.
        bytes.resize(static_cast<std::size_t>(count + 1) * static_cast<std::size_t>(length), 0);
        for (std::int32_t r = 1; r <= count; ++r) {
            const std::uint8_t* record = bytes.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(length);
            if (record[deletedOffset] == 'D') continue;
            for (int offset : offsets) {
                // Low byte first and signed: 0x2C 0x01 is 300, while 0xFF 0xFF is -1 and fails the
                // range test.
                int ref = static_cast<std::int16_t>(record[offset] | (record[offset + 1] << 8));
                // Name number ref is at ref - 1 only while the entries are still in file order, so
                // both counts must be done before the sort.
                if (ref >= 1 && ref <= n) ++entries[static_cast<std::size_t>(ref - 1)].useCount;
            }
        }
    };
    census(kIndividualFileName, kIndividualRecordLength, kIndividualDeletedOffset, individualRefOffsets,
           state.counts.individualCount);
    census(kMarriageFileName, kMarriageRecordLength, kMarriageDeletedOffset, marriageRefOffsets, state.counts.marriageCount);

    // Padding to 16 with blanks makes trailing blanks irrelevant and puts "Ann" before "Anna". The
    // stable sort leaves names that differ only in case in their file order.
    std::stable_sort(entries.begin(), entries.end(), [](const TableEntry& a, const TableEntry& b) {
        std::string x = a.name, y = b.name;
        x.resize(16, ' ');
        y.resize(16, ' ');
        for (std::size_t i = 0; i < 16; ++i)
            if (lowerByte(x[i]) != lowerByte(y[i])) return lowerByte(x[i]) < lowerByte(y[i]);
        return false;
    });
    setTable(entries);
}

std::string numbered(std::int64_t k) {
    std::string name = std::to_string(k);
    name.insert(name.begin(), 'N');
    return name;
}

// Keeps ASCII letters and digits, as test names allow little else, and turns a stretch of other
// characters between them into one underscore: "/two--names/" becomes "two_names". Nothing is
// added at either end, and a text with no letter or digit becomes "root".
std::string testName(std::string_view what) {
    std::string out;
    bool gap = false;
    for (char c : what) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            if (gap && !out.empty()) out.push_back('_');
            out.push_back(c);
            gap = false;
        } else {
            gap = true;
        }
    }
    return out.empty() ? "root" : out;
}

}  // namespace vc::test

// The bench of the rewrite tests: a run state over a temporary data directory, a console
// that also remembers every text run written to it, a name table built entry by entry or
// loaded from the directory's files as loading, census and alphabetising would leave it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/RunState.h"
#include "platform/PosixFileSystem.h"
#include "rewrite/NewFiles.h"
#include "rewrite/RewriteDatabase.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/RunRig.h"
#include "tests/support/TempDir.h"
#include "tests/support/VirtualConsole.h"

namespace vc::test {

// A VirtualConsole that keeps every run of cells written left to right on one row.
class RecordingConsole : public VirtualConsole {
public:
    struct Run {
        int row;
        int column;
        std::string text;
    };
    void put(int row, int column, std::uint8_t ch, int fg, int bg) override;

    bool recording = false;
    std::function<void(int row, int column, std::uint8_t ch)> onPut;
    const std::vector<Run>& runs() const { return runs_; }
    // True when text was written as one run starting at row, column.
    bool wrote(int row, int column, const std::string& text) const;

private:
    std::vector<Run> runs_;
};

struct TableEntry {
    std::string name;
    std::int32_t useCount = 0;
    std::int32_t oldNumber = 0;
    std::int32_t newNumber = 0;
    std::int32_t leftLink = 0;
    std::int32_t rightLink = 0;
};

class RewriteRig : public BasicRunRig<RecordingConsole> {
public:

    // A table of nameCount + 1 zero elements.
    void createTable(std::int32_t nameCount);
    // createTable(entries.size()), then entry i + 1 from entries[i].
    void setTable(const std::vector<TableEntry>& entries);
    NameEntry entry(std::int32_t index);
    std::string nameAt(std::int32_t index);  // trailing blanks removed
    // Opens CHANGES.LST and appends the records (old numbers, as after the closing pass).
    void openChanges(const std::vector<std::pair<int, int>>& records);

    // The table as after loading (names as stored, cut to 16), the census of live records
    // and the alphabetising: entries in case-insensitive name order, equal names in file order.
    void loadAsAfterCensus();

    // The .NEW files written by the phases a test runs, waiting for their sync.
    NewFiles newFiles;
};

// "N" followed by the digits of k: a name for table fillers.
std::string numbered(std::int64_t k);

// A test parameter's description as a test name: letters and digits, words joined by "_".
std::string testName(std::string_view what);


}  // namespace vc::test

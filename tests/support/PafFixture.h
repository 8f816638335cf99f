// The PAF writer of the tests, the fuzz seeds, the benchmarks and the sample: databases
// built byte by byte and independently of the program's own codecs, with names, individuals
// and marriages of chosen references and marks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace vc::test {

struct IndividualSpec {
    std::vector<std::pair<int, int>> refs;  // (offset, name number)
    bool deleted = false;
    std::vector<std::pair<int, std::vector<std::uint8_t>>> bytes;  // raw bytes at offsets
};

struct MarriageSpec {
    std::vector<std::pair<int, int>> refs;
    bool deleted = false;
    std::vector<std::pair<int, std::vector<std::uint8_t>>> bytes;
};

// A header record of recordLength bytes: a blank, the count's digits, blanks.
std::vector<std::uint8_t> headerRecord(std::int64_t count, int recordLength);

// A name number written at offset of a record: 16 bits, low byte first.
void putNumber(std::vector<std::uint8_t>& record, std::size_t offset, int value);

// An INDIV2 or MARR2 file: a header of recordLength bytes counting the records, then the records.
std::vector<std::uint8_t> recordFile(const std::vector<std::vector<std::uint8_t>>& records, int recordLength);

// A NAME2 record: the left link, the name text (at most 17 bytes, NUL filled), the right link.
std::vector<std::uint8_t> nameRecord(const std::string& name, int left, int right);
// NAME2.DAT of these names in this order, their links 0.
std::vector<std::uint8_t> nameFile(const std::vector<std::string>& names);
std::vector<std::uint8_t> individualFile(const std::vector<IndividualSpec>& individuals);
std::vector<std::uint8_t> marriageFile(const std::vector<MarriageSpec>& marriages);

// Writes NAME2.DAT, INDIV2.DAT and MARR2.DAT into dir.
void writeDatabase(const TempDir& dir, const std::vector<std::string>& names,
                   const std::vector<IndividualSpec>& individuals, const std::vector<MarriageSpec>& marriages);

// How many notices of whole records beyond a header's count the loading phase of dir shows
// (NAME2.DAT, INDIV2.DAT, then MARR2.DAT), each answered by one key; a damaged header ends the run
// before the notices after it.
int beyondCountNotices(const std::filesystem::path& dir);
inline int beyondCountNotices(const TempDir& dir) { return beyondCountNotices(dir.path()); }

// The keys of a run without edits: F1 at the warning, Esc in the rules menu, F1 for each
// notice of records beyond a count, Esc in the name list.
std::vector<int> keysOfAnUneditedRun(const std::filesystem::path& dir);
inline std::vector<int> keysOfAnUneditedRun(const TempDir& dir) { return keysOfAnUneditedRun(dir.path()); }

}  // namespace vc::test

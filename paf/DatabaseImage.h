// The three files of a PAF database read for the tools that look at a database (the listing
// and the check), without creating or changing anything: the names whole, the individuals
// and marriages a window at a time. With the
// readings of them those tools share: header counts, names and links.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "paf/FileNames.h"
#include "paf/PafFiles.h"
#include "platform/FileSystem.h"

namespace vc {

struct FileImage {
    std::string name;  // NAME2.DAT, INDIV2.DAT or MARR2.DAT
    int recordLength = 0;
    bool present = false;
    // NAME2.DAT whole; of INDIV2.DAT and MARR2.DAT the header record alone, their records
    // being read a window at a time when they are visited, so that a tool holds little.
    std::vector<std::uint8_t> bytes;
    std::uint64_t size = 0;             // the file's size in bytes
    std::shared_ptr<File> file;         // open while bytes do not hold the whole file

    // The header's count, its digits and the records the file holds (a cut-short last one
    // counts), as readRecordHeader gives them.
    RecordHeader header() const;
    // Record r (1 = the header), completed with zero bytes where the file ends.
    std::vector<std::uint8_t> record(std::int64_t r) const;
    // Record r where bytes hold all of it, nullptr otherwise.
    const std::uint8_t* recordInPlace(std::int64_t r) const {
        const std::uint64_t start = static_cast<std::uint64_t>(r - 1) * static_cast<std::uint64_t>(recordLength);
        return r >= 1 && start + static_cast<std::uint64_t>(recordLength) <= bytes.size() ? bytes.data() + start : nullptr;
    }
    // Records first, first + 1, ... into out (count records of recordLength bytes), completed
    // with zero bytes where the file ends.
    void readRecords(std::int64_t first, std::int64_t count, std::uint8_t* out) const;

    // Visits records first to last in order, each in place with recordLength bytes as record()
    // gives them, a window of them at a time: visit(r, bytes).
    template <typename Visit>
    void visitRecords(std::int64_t first, std::int64_t last, Visit&& visit) const {
        const std::size_t length = static_cast<std::size_t>(recordLength);
        const std::int64_t perWindow = static_cast<std::int64_t>(std::max<std::size_t>(1, kVisitWindowBytes / length));
        std::vector<std::uint8_t> window;
        for (std::int64_t r = first; r <= last;) {
            const std::int64_t count = std::min(perWindow, last - r + 1);
            window.resize(static_cast<std::size_t>(count) * length);
            readRecords(r, count, window.data());
            for (std::size_t at = 0; at < window.size(); at += length, ++r) visit(r, window.data() + at);
        }
    }

    static constexpr std::size_t kVisitWindowBytes = 256 * 1024;
};

struct DatabaseImage {
    FileImage names{kNameFileName, kNameRecordLength, false, {}, 0, {}};
    FileImage individuals{kIndividualFileName, kIndividualRecordLength, false, {}, 0, {}};
    FileImage marriages{kMarriageFileName, kMarriageRecordLength, false, {}, 0, {}};
};

// Reads the three files of dataDirectory (ending in a separator). A missing file is not
// present; any other failure is a FileError.
DatabaseImage readDatabaseImage(FileSystem& fs, const std::string& dataDirectory);

// A name as the program reads it: at most 16 characters, without trailing blanks.
std::string nameTextOf(const std::vector<std::uint8_t>& nameRecord);
std::string nameTextOf(const std::uint8_t* nameRecord);  // of a whole record

// The texts of names 1 to nameCount of dataDirectory's NAME2.DAT as nameTextOf reads them
// (index 0 empty): what --list writes, before any recasing. A record the file lacks reads as
// an empty name.
std::vector<std::string> readStoredNames(FileSystem& fs, const std::string& dataDirectory, std::int32_t nameCount);

// The same names as records 0 to nameCount of NAME2.DAT, zeros where the file ends, and the
// text of record k of them as nameTextOf reads it: for a reader that needs only a few texts.
std::vector<std::uint8_t> readStoredNameRecords(FileSystem& fs, const std::string& dataDirectory,
                                                std::int32_t nameCount);
std::string_view storedNameText(const std::vector<std::uint8_t>& records, std::size_t k);

}  // namespace vc

// A PAF database read back from its three files byte by byte, on the format's record layouts
// but apart from the program's codecs: the name texts by number, every name reference of the
// live individuals and marriages, the usage counts, and the order of the name browser.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "paf/PafFiles.h"

namespace vc::test {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a regular file; std::nullopt when there is none.
std::optional<Bytes> readFileBytes(const std::filesystem::path& path);

// The count of a header as the program reads it: blanks skipped from offset 1, then digits
// up to the first other byte, offset 10 at most.
std::int64_t headerCount(const Bytes& file);

// Record r (0 = the header) of a file image, completed with zero bytes where the file ends,
// as the program reads it.
Bytes recordAt(const Bytes& file, std::size_t r, int length);

// The name text of a NAME2 record: the bytes of its text field before the first NUL.
std::string nameTextOf(const std::uint8_t* record);

// The name number at offset of a record: 16 bits, low byte first, signed.
int nameNumberAt(const Bytes& record, int offset);

// The names of a NAME2 file image, record 2 on (text up to the first NUL).
std::vector<std::string> namesOf(const Bytes& nameFile);

// a-z taken as A-Z.
std::string upperText(std::string text);
// a-z taken as A-Z, trailing blanks removed.
std::string foldedText(const std::string& text);

// Where a name reference lies: the file, the record (1 for the first individual or
// marriage), the offset in the record, and the name number found there.
struct NameReference {
    bool marriage = false;
    int record = 0;
    int offset = 0;
    int number = 0;
};

struct PafDatabase {
    Bytes names, individuals, marriages;

    // The files NAME2, INDIV2 and MARR2 with the given extension ("DAT", "OLD"), whatever
    // the letter case of their names on disk.
    static PafDatabase read(const std::filesystem::path& dir, const std::string& extension);

    int nameCount() const;        // from the NAME2 header
    int individualCount() const;  // from the INDIV2 header
    int marriageCount() const;    // from the MARR2 header
    // The text of name number k (the bytes before the first NUL); "" for a number outside 1 to N.
    std::string nameText(int number) const;
    // The numbers of the names whose text, case-folded and without trailing blanks, is text.
    std::vector<int> numbersOf(const std::string& text) const;
    // The number of the one name with that text; 0 when no name or more than one has it.
    int uniqueNumberOf(const std::string& text) const;
    // The record of an individual or marriage, header excluded (record 1 is the first); a
    // record beyond the end of the file is an error.
    Bytes individual(int record) const;
    Bytes marriage(int record) const;
    bool individualDeleted(int record) const;
    bool marriageDeleted(int record) const;

    // The references of every live individual, then of every live marriage, in record and
    // offset order; fields holding 0 included.
    std::vector<NameReference> liveReferences() const;
    // For name number k (index k): how many references of live records name it.
    std::vector<int> useCounts() const;
};

// The bytes of a live record after the rewrite that are wrong, references aside: placeholders
// holding exactly 00 00 00 02 (or 00 00 02) are cleared, every other byte is copied. Each
// wrong byte as "byte N".
std::vector<std::string> otherBytesDiffer(RecordKind kind, const Bytes& before, const Bytes& after);

// The place in the browser's list (from 1) of name number k, when no other name sorts
// equal to it: names are compared by their 16-character blank-padded field with A-Z taken
// as a-z, every other byte unsigned; letter case aside, loading leaves the texts as stored.
int browserPosition(const PafDatabase& database, int number);

}  // namespace vc::test

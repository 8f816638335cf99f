// Who uses a name: every reference to one name number in the live records of INDIV2.DAT,
// then of MARR2.DAT, each file in record order, found by a scan when asked; nothing is kept
// per name. The references found are those the census counts, one for one.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "paf/DatabaseImage.h"
#include "paf/PafFiles.h"

namespace vc {

// An individual's name: its first five references.
inline constexpr std::size_t kIndividualNameFields = 5;

struct NameUse {
    RecordKind kind = RecordKind::Individual;
    std::int32_t record = 0;  // the individual or marriage, from 1: record + 1 of its file
    std::size_t field = 0;    // the reference's place in individualRefOffsets or marriageRefOffsets
    // An individual's name references as the record holds them; zeros for a marriage.
    std::array<std::int16_t, kIndividualNameFields> names{};
};

// The records of one file as the census reads them: individuals or marriages 1 to count,
// and a reader of file record r (1 = the header) into the file's record length of bytes,
// zeros where the file ends.
struct RecordSource {
    std::int32_t count = 0;
    std::function<void(std::int32_t record, std::uint8_t* out)> read;
};

// Every reference to number in the live records of both files, individuals first. None when
// number lies outside 1 to nameCount, as the census counts none there.
std::vector<NameUse> findNameUses(std::int32_t number, std::int32_t nameCount, const RecordSource& individuals,
                                  const RecordSource& marriages);

// A file read into memory as a source: the records its header counts, as far as it holds them.
RecordSource recordSourceOf(const FileImage& file);

// The uses of a name by short field, in field order, those without a use left out:
// "name part 2: 31, place part 1: 2"; empty when there are no uses.
std::string fieldsInShort(const std::vector<NameUse>& uses);

}  // namespace vc

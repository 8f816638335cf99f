// The checks of a database a finished run wrote, read byte by byte: NAME2 as the rewrite
// writes it (header, texts, a sound tree), and INDIV2 or MARR2 against the file it was made
// from. Each check adds a line to problems for everything wrong it finds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "paf/PafFiles.h"
#include "tests/support/PafDatabase.h"

namespace vc::test {

// The new NAME2.DAT; returns its name count when the file is whole enough to check the
// references against it.
std::optional<long> checkNameFile(const Bytes& file, std::vector<std::string>& problems);

// The new INDIV2.DAT or MARR2.DAT against the file it was made from: the header record and
// the count kept, deleted records unchanged, every reference of a live record a name of the
// new NAME2.DAT (names, when known) or 0, the placeholder rule applied, all other bytes unchanged.
void checkRecordFile(RecordKind kind, const Bytes& after, const Bytes& before, std::optional<long> names,
                     std::vector<std::string>& problems);

}  // namespace vc::test

// The small database of the tests of who uses a name: both record files, a deleted individual
// and a deleted marriage, references outside 1 to N, and a record beyond each header's count;
// with a count of the uses of a name made from the fixture's own description.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/PafFixture.h"
#include "tests/support/TempDir.h"

namespace vc::test {

// Names 1 SMITH, 2 John, 3 Boston, 4 Mary, 5 Jones, 6 JONES, 7 Nobody (used by nothing).
struct UsesFixture {
    std::vector<std::string> names;
    std::vector<IndividualSpec> individuals;  // the last lies beyond INDIV2.DAT's count
    std::vector<MarriageSpec> marriages;      // the last lies beyond MARR2.DAT's count
    int individualCount = 0;                  // the headers' counts
    int marriageCount = 0;

    UsesFixture();
    void write(const TempDir& dir) const;
    // The references to number that the fixture's description holds in live records within
    // the headers' counts; a reference outside 1 to N names nothing.
    int usesOf(int number) const;
};

}  // namespace vc::test

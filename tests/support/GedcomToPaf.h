// Turns a GEDCOM file into a PAF 2 database for tests: surnames, given names and places
// (split at commas, up to four levels) become NAME2.DAT names; individuals and marriages
// refer to them by number in INDIV2.DAT and MARR2.DAT. The root name "Name" comes first.
#pragma once

#include <string>

#include "tests/support/TempDir.h"

namespace vc::test {

struct GedcomCounts {
    int names = 0;
    int individuals = 0;
    int marriages = 0;
};

// Reads the GEDCOM file at gedcomPath and writes the three files into dir.
GedcomCounts convertGedcomToPaf(const std::string& gedcomPath, const TempDir& dir);

}  // namespace vc::test

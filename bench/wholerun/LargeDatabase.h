// The largest database PAF 2 can address, written for the whole-run timing: 32,767 names,
// 200,000 individuals, 100,000 marriages, a 200-line ZORBIK.PFX and a 50,000-line ZORBIK.DCT;
// and smaller ones of the same make-up.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vc::bench {

struct DatabaseFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

struct DatabaseSize {
    int names = 32767;
    int individuals = 200000;
    int marriages = 100000;
    int prefixLines = 200;
    int dictionaryLines = 50000;
};

// A database of the same make-up with fewer names: the records and the dictionary lines in
// proportion to the names, the prefix list as it is.
DatabaseSize scaledDatabaseSize(int names);

// The files of the database, the same for the same size and seed. Most names are used,
// some by many records and some by none; one in fifty records is deleted; four dictionary
// lines in five name a name of the database in another letter case.
std::vector<DatabaseFile> makeLargeDatabase(const DatabaseSize& size, unsigned seed = 1994);

// Writes the files into dir (which must exist), replacing what is there.
void writeDatabase(const std::string& dir, const std::vector<DatabaseFile>& files);

}  // namespace vc::bench

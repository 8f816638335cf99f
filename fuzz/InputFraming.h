// How one fuzz input is cut into the five files: NAME2.DAT, then INDIV2.DAT, MARR2.DAT,
// ZORBIK.PFX and ZORBIK.DCT, each after the separator "--8<--". The input up to the first
// separator is NAME2.DAT (always written, possibly empty); a file whose separator is missing
// is absent; ZORBIK.DCT runs to the end of the input, separators included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/DatabaseFiles.h"

namespace vc::fuzz {

inline constexpr std::string_view kFileSeparator = "--8<--";

DatabaseFiles splitInput(const std::uint8_t* data, std::size_t size);

// The input that splitInput turns back into files. Only trailing files may be absent, and no
// file but ZORBIK.DCT may hold the separator: anything else cannot be framed (a logic_error).
Bytes joinFiles(const DatabaseFiles& files);

}  // namespace vc::fuzz

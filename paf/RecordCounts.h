// The record counts of the run, from the headers of NAME2.DAT, INDIV2.DAT and MARR2.DAT.
#pragma once

#include <cstdint>

namespace vc {

struct RecordCounts {
    std::int32_t nameCount = 0;        // N
    std::int32_t individualCount = 0;  // M
    std::int32_t marriageCount = 0;    // K
};

}  // namespace vc

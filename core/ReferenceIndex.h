// The reference index: how often the live individuals and marriages use each name, and the
// kinds of field each name is used in. The one census of the program and the tools fills it
// a record at a time; which records use a name is found by a scan when it is asked for.
#pragma once

#include <cstdint>
#include <vector>

#include "paf/DatabaseImage.h"
#include "paf/FieldKinds.h"
#include "paf/PafFiles.h"

namespace vc {

class ReferenceIndex {
public:
    ReferenceIndex() : ReferenceIndex(0) {}
    // Names 1 to nameCount, each used by nothing yet.
    explicit ReferenceIndex(std::int32_t nameCount);

    std::int32_t nameCount() const { return nameCount_; }
    // The references to name number, and the kinds of field they stand in; none outside
    // 1 to nameCount.
    std::int64_t uses(std::int32_t number) const;
    FieldKindMask fieldKinds(std::int32_t number) const;

    // Every reference of one record of INDIV2.DAT or MARR2.DAT (a deleted record has none)
    // to a name 1 to nameCount.
    void addRecord(const std::uint8_t* record, RecordKind kind);

private:
    template <const auto& refOffsets, const auto& refKinds>
    void addReferences(const std::uint8_t* record);

    std::int32_t nameCount_ = 0;
    // Slot 0 is never used nor answered.
    std::vector<std::int64_t> uses_;
    std::vector<FieldKindMask> kinds_;
};

// The census of an image read by the tools: the records the headers count, as far as the
// files hold them.
ReferenceIndex indexReferences(const DatabaseImage& image, std::int32_t nameCount);

}  // namespace vc

// The field names of the two record files, and their short names.
#include "paf/FieldNames.h"

#include <array>

namespace vc {

namespace {

// Turns a field's position in its record into words, in full or in short. fieldName looks the
// position up in the table of its record kind, while shortFieldOf first folds positions of the
// same sort into one index, which shortFieldName then turns into text. The tables follow the order
// of the reference offsets, so a change there must be matched here.
constexpr std::array<std::string_view, individualRefOffsets.size()> kIndividualFields = {
    "surname",           "given name 1",      "given name 2",      "given name 3",      "title",
    "birth place 1",     "birth place 2",     "birth place 3",     "birth place 4",
    "christening place 1", "christening place 2", "christening place 3", "christening place 4",
    "death place 1",     "death place 2",     "death place 3",     "death place 4",
    "burial place 1",    "burial place 2",    "burial place 3",    "burial place 4",
    "baptism temple",    "endowment temple",  "sealing to parents temple"};

constexpr std::array<std::string_view, marriageRefOffsets.size()> kMarriageFields = {
    "marriage place 1", "marriage place 2", "marriage place 3", "marriage place 4", "sealing to spouse temple"};

constexpr std::array<std::string_view, kShortFieldCount> kShortFields = {
    "name part 1",  "name part 2",  "name part 3",  "name part 4", "name part 5",
    "place part 1", "place part 2", "place part 3", "place part 4",
    "baptism",      "endowment",    "sealing to parents", "sealing to spouse"};

constexpr std::size_t kFirstPlace = 5;
constexpr std::size_t kPlaceLevels = 4;
constexpr std::size_t kFirstIndividualTemple = individualRefOffsets.size() - 3;

}  // namespace

std::string_view fieldName(RecordKind kind, std::size_t field) {
    if (kind == RecordKind::Individual) return field < kIndividualFields.size() ? kIndividualFields[field] : "";
    return field < kMarriageFields.size() ? kMarriageFields[field] : "";
}

// The place fields of an individual repeat in groups of four, so the remainder gives the level:
// field 13, death place 1, becomes 5 + (13 - 5) % 4 = 5, "place part 1". The last three fields
// follow the place levels, from 9 on, and a marriage's temple takes the last index, 12.
std::size_t shortFieldOf(RecordKind kind, std::size_t field) {
    if (kind == RecordKind::Marriage) return field < kPlaceLevels ? kFirstPlace + field : kShortFieldCount - 1;
    if (field < kFirstPlace) return field;
    if (field < kFirstIndividualTemple) return kFirstPlace + (field - kFirstPlace) % kPlaceLevels;
    return kFirstPlace + kPlaceLevels + (field - kFirstIndividualTemple);
}

std::string_view shortFieldName(std::size_t shortField) {
    return shortField < kShortFields.size() ? kShortFields[shortField] : "";
}

}  // namespace vc

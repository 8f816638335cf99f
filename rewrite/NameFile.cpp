// NAME2.NEW written from the kept names (each at its new number, the header last), in one
// piece and on stable storage.
#include "rewrite/NameFile.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/RunFailure.h"
#include "paf/FileNames.h"
#include "paf/PafFiles.h"

namespace vc {

namespace {

// Every kept name must own one record of 2 to s + 1, or the new file would have holes and
// names beyond its count. The numbering guarantees it; checked before anything is written.
void checkNewNumbers(const NameTable& names, std::int32_t keptCount) {
    const std::int32_t s = keptCount;
    std::vector<bool> taken(static_cast<std::size_t>(s) + 1, false);
    for (std::int32_t i = 1; i <= s; ++i) {
        std::int32_t number = names.entry(i).newNumber;
        if (number < 1 || number > s || taken[static_cast<std::size_t>(number)])
            throw RunFailure{1, RunFailure::Show::Nothing, {}, false,
                             "Internal error: the new name numbers do not fit the " + std::to_string(s) +
                                 " kept names.  No PAF file has been changed.",
                             false};
        taken[static_cast<std::size_t>(number)] = true;
    }
}

std::array<std::uint8_t, kNameRecordLength> nameRecordOf(const NameEntry& entry) {
    std::array<std::uint8_t, kNameRecordLength> record{};
    encodeNumber(entry.leftLink, record.data());
    // The name field without its trailing blanks, read in place.
    const std::string_view field(entry.name, kNameLength);
    const std::size_t end = field.find_last_not_of(' ');
    encodeNameText(field.substr(0, end == std::string_view::npos ? 0 : end + 1), record.data() + kNameTextOffset);
    encodeNumber(entry.rightLink, record.data() + kNameTextOffset + kNameTextBytes);
    return record;
}

}  // namespace

void writeNameFile(Progress& progress, const Database& database, std::int32_t keptCount, NewFiles& newFiles) {
    const NameTable& names = database.names;
    progress.startPhase("Writing the new NAME2.DAT file");
    const std::int32_t s = keptCount;
    checkNewNumbers(names, keptCount);

    // The records land out of order (alphabetical order, each at its new number), so the file
    // is built in memory and written in one piece; every record 1 to s + 1 is filled.
    std::vector<std::uint8_t> image(static_cast<std::size_t>(s + 1) * kNameRecordLength, 0);
    progress.startPass(s);
    for (std::int32_t i = 1; i <= s; ++i) {
        progress.step(i);
        const NameEntry entry = names.entry(i);
        const auto record = nameRecordOf(entry);
        std::copy(record.begin(), record.end(),
                  image.begin() + static_cast<std::ptrdiff_t>(entry.newNumber) * kNameRecordLength);
    }
    const auto header = writeNameHeader(s);
    std::copy(header.begin(), header.end(), image.begin());

    // A new file: a NAME2.NEW left by an interrupted run keeps no name beyond the count, and
    // another name of that file, should it have one, keeps its bytes.
    auto output = database.fs.open(database.path(kNewNameFileName), OpenMode::FreshFile);
    output->writeAt(0, image.data(), image.size());
    // Made durable with the other .NEW files, before the rotation may put it in place of
    // NAME2.DAT.
    output->startWriteback(0, image.size());
    newFiles.hold(std::move(output));
}

}  // namespace vc

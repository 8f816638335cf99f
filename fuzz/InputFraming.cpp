// Cutting a fuzz input into the five files at the separators, and joining files back into an
// input for the seed corpus.
#include "fuzz/InputFraming.h"

#include <algorithm>
#include <stdexcept>

namespace vc::fuzz {

namespace {

// Returns end when no separator is left, which both callers use as their "not found" test.
const std::uint8_t* findSeparator(const std::uint8_t* from, const std::uint8_t* end) {
    return std::search(from, end, kFileSeparator.begin(), kFileSeparator.end(),
                       [](std::uint8_t byte, char wanted) { return byte == static_cast<std::uint8_t>(wanted); });
}

}  // namespace

// Files fill the slots in order, so the separators decide which exist: one separator gives the
// first two files and leaves three absent. Empty input still gives a present, empty first file.
DatabaseFiles splitInput(const std::uint8_t* data, std::size_t size) {
    DatabaseFiles files;
    const std::uint8_t* at = data;
    const std::uint8_t* end = data + size;
    for (std::size_t slot = 0; slot < files.files.size(); ++slot) {
        const bool last = slot + 1 == files.files.size();
        // The last slot takes all the remaining bytes, so a separator there is plain content.
        const std::uint8_t* stop = last ? end : findSeparator(at, end);
        files.files[slot] = Bytes(at, stop);
        // The later slots stay std::nullopt. After a separator that ends the input the loop goes
        // on, and the next file is empty rather than absent.
        if (stop == end) break;
        at = stop + kFileSeparator.size();
    }
    return files;
}

Bytes joinFiles(const DatabaseFiles& files) {
    Bytes input;
    bool absentSeen = false;
    for (std::size_t slot = 0; slot < files.files.size(); ++slot) {
        const std::optional<Bytes>& file = files.files[slot];
        if (!file) {
            if (slot == 0) throw std::logic_error("NAME2.DAT cannot be absent from a fuzz input");
            absentSeen = true;
            continue;
        }
        // The framing has no mark for a gap: splitInput can leave out only a run of files at the
        // end.
        if (absentSeen) throw std::logic_error("only the last files of a fuzz input can be absent");
        const bool last = slot + 1 == files.files.size();
        // A separator inside the file would make splitInput cut it early and shift the later files
        // by a slot.
        if (!last && findSeparator(file->data(), file->data() + file->size()) != file->data() + file->size())
            throw std::logic_error(std::string(kSlotFileNames[slot]) + " holds the file separator");
        if (slot > 0) input.insert(input.end(), kFileSeparator.begin(), kFileSeparator.end());
        input.insert(input.end(), file->begin(), file->end());
    }
    return input;
}

}  // namespace vc::fuzz

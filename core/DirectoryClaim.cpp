// claimDirectory: the directory looked up, then locked through the file system; and the two
// forms of the words for a directory in use.
#include "core/DirectoryClaim.h"

#include "platform/Existence.h"

namespace vc {

DirectoryClaim claimDirectory(FileSystem& fs, const std::string& directory) {
    DirectoryClaim claim;
    if (!directoryExists(fs, directory)) return claim;
    claim.lock = fs.lockDirectory(directory);
    claim.outcome = claim.lock ? DirectoryClaim::Outcome::Claimed : DirectoryClaim::Outcome::InUse;
    return claim;
}

std::vector<std::string> inUseLines(const std::string& spelled) {
    return {"The data directory is in use by another run of Vellumcraft:", "  " + spelled,
            "Nothing has been changed.  Try again when that run has ended."};
}

std::string inUseLine(const std::string& directory) {
    return "the data directory " + directory + " is in use by another run of Vellumcraft; nothing was changed";
}

}  // namespace vc

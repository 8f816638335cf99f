// The directories of DOS paths already looked up, as the disk spells them, so that each path
// of a run is not walked again through every directory above its file. An entry holds only
// while its directory is still there and no component has since appeared in the letter case
// the path gives (an exact name always comes first): both are checked at every use, by a
// look-up of each name, without listing a directory.
#pragma once

#include <string>
#include <vector>

namespace vc {

class ResolvedDirectories {
public:
    // The host spelling of dosDirectory when an entry for it still holds; null otherwise.
    const std::string* find(const std::string& dosDirectory) const;
    // host is dosDirectory as the disk spells it, every component found; mustBeAbsent the
    // paths (in host spelling up to the component) of the components found in another
    // letter case, as written.
    void remember(const std::string& dosDirectory, const std::string& host, std::vector<std::string> mustBeAbsent);

private:
    struct Entry {
        std::string dosDirectory;
        std::string host;
        std::vector<std::string> mustBeAbsent;
    };
    static constexpr std::size_t kMostEntries = 8;
    std::vector<Entry> entries_;
};

}  // namespace vc

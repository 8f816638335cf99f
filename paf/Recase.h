// Name capitalisation: recaseName turns a name of any letter case into the program's mixed
// case by the CaseRules switches and the optional prefix list ZORBIK.PFX.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

#include "paf/CaseRules.h"
#include "paf/FileNames.h"
#include "platform/FileSystem.h"

namespace vc {

// The lines of ZORBIK.PFX, found by their upper-case form. Nothing changes the file while the
// names load, so one reading serves every lookup of a loading phase; for each upper-case form
// the first line of the file that has it is kept, the line that a reading from the top finds.
class PrefixList {
public:
    PrefixList() = default;
    // The lines of a prefix file's text (CR LF, a lone LF, or a last line without a line end).
    static PrefixList fromText(std::string_view text);
    // ZORBIK.PFX of the data directory; an empty list when the file is absent.
    static PrefixList load(FileSystem& fs, const std::string& dataDirectory);

    bool empty() const { return lines_.empty(); }
    // The first line whose upper-case form equals upperText, spelt as in the file; null if none.
    const std::string* find(const std::string& upperText) const;

private:
    std::unordered_map<std::string, std::string> lines_;
};

// Recases name in place. It never fails.
void recaseName(std::string& name, const CaseRules& rules, const PrefixList& prefixes);
// The same with the prefix list of the data directory, read for this one name.
void recaseName(std::string& name, const CaseRules& rules, FileSystem& fs, const std::string& dataDirectory);

}  // namespace vc

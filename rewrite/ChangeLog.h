// ZORBIK.LOG, the change log of the data directory: one section for every rewrite once its
// rotation is complete (when, how it was started, the rules, the counts, every change with
// the names' stored texts, the names dropped as unused, where the .OLD files are), and one
// line for a rotation finished at a start or for a restore. Appended to, never rewritten.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <cstring>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/ChangeList.h"
#include "core/Database.h"
#include "paf/CaseRules.h"
#include "paf/FileNames.h"
#include "platform/FileSystem.h"

namespace vc {

enum class LoggedKind { Merged, NewSpelling, LetterCase, Deleted };

// A name's code page 437 text as stored or as written, at most 16 bytes, held in place: a
// log of a run that recases every name tells of every name, and makes no string for one.
class NameText {
public:
    static constexpr std::size_t kMost = 16;
    NameText() = default;
    NameText(std::string_view text) : length_(static_cast<std::uint8_t>(std::min(text.size(), kMost))) {
        std::memcpy(bytes_, text.data(), length_);
    }
    NameText(const char* text) : NameText(std::string_view(text)) {}
    std::string_view view() const { return {bytes_, length_}; }
    operator std::string_view() const { return view(); }
    friend bool operator==(const NameText& a, const NameText& b) { return a.view() == b.view(); }
    friend std::ostream& operator<<(std::ostream& out, const NameText& text) { return out << text.view(); }

private:
    char bytes_[kMost] = {};
    std::uint8_t length_ = 0;
};

// One change, with the names' texts.
struct LoggedChange {
    LoggedKind kind = LoggedKind::Merged;
    NameText oldText;  // the stored text of the name
    NameText newText;  // Merged: the name it went into; NewSpelling, LetterCase: as written
    std::int64_t uses = 0;  // Merged: the uses moved; Deleted: the uses left empty
};

// What a rewrite does to the names, gathered before its phases run.
struct RewriteRecord {
    std::string startedBy;  // "the program", or "--apply SCRIPT"
    CaseRules rules;
    std::int32_t namesBefore = 0;
    std::int32_t namesAfter = 0;  // set once the rewrite has run
    std::vector<LoggedChange> changes;
    std::vector<NameText> dropped;  // stored texts of the names nothing uses

    std::int32_t countOf(LoggedKind kind) const;
};

// The record of the rewrite about to be made of database: the table alphabetised and edited,
// the change list in old name numbers. Reads the stored texts from NAME2.DAT.
RewriteRecord describeRewrite(const Database& database, ChangeList& changes, const std::string& startedBy);

// A moment as ISO 8601 in local time with its offset: 2027-01-02T15:04:05+01:00.
std::string isoLocalTime(std::time_t moment);

// The section of a completed rewrite, each name as --list writes it. oldFiles: the path of
// the data directory as the disk spells it, ending in a separator.
std::string changeLogSection(const RewriteRecord& record, const std::string& when, const std::string& oldFiles);

// Appends text to ZORBIK.LOG of dataDirectory: created when missing, never written through a
// link; a FileError when it cannot be.
void appendChangeLog(FileSystem& fs, const std::string& dataDirectory, const std::string& text);

// One line of the log for an event that rewrote nothing (a rotation finished, a restore).
void logEvent(FileSystem& fs, const std::string& dataDirectory, const std::string& what);

// The lines of a screen said on one line: each without its indent, joined with blanks.
std::string joinedLines(const std::vector<std::string>& lines);

}  // namespace vc

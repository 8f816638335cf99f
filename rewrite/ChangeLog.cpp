// The change log: the record of a rewrite gathered from the edited table and the change
// list, its section as text, the time stamp, and the append to ZORBIK.LOG.
#include "rewrite/ChangeLog.h"

#include <algorithm>
#include <cstdlib>

#include "paf/DatabaseImage.h"
#include "paf/Rotation.h"
#include "platform/AsciiLetters.h"
#include "platform/ShellText.h"
#include "store/NameEntry.h"

namespace vc {

std::int32_t RewriteRecord::countOf(LoggedKind kind) const {
    std::int32_t n = 0;
    for (const LoggedChange& change : changes) n += change.kind == kind ? 1 : 0;
    return n;
}

namespace {

struct NameState {
    std::string written;     // as the rewrite will write it
    std::int32_t count = 0;  // negative: marked
    ChangeList::Standing change;  // its standing change, by the change set's rule
};

// Each name by its record number, as the table and the change list leave it.
std::vector<NameState> namesByNumber(const Database& database, ChangeList& changes) {
    const auto n = static_cast<std::size_t>(std::max(database.counts.nameCount, 0));
    std::vector<NameState> byNumber(n + 1);
    for (std::int32_t k = 1; k <= database.names.count(); ++k) {
        const NameEntry entry = database.names.entry(k);
        if (entry.oldNumber < 1 || static_cast<std::size_t>(entry.oldNumber) > n) continue;
        NameState& name = byNumber[static_cast<std::size_t>(entry.oldNumber)];
        name.written = trimTrailingBlanks(nameField(entry));
        name.count = entry.useCount;
    }
    if (!changes.isOpen()) return byNumber;
    const std::vector<ChangeList::Standing> standing = changes.standingRecords(static_cast<std::int32_t>(n));
    for (std::size_t k = 1; k <= n; ++k) byNumber[k].change = standing[k];
    return byNumber;
}

// The record numbers of the names with a standing change, in the order of their records.
std::vector<std::size_t> changedInRecordOrder(const std::vector<NameState>& byNumber) {
    std::vector<std::size_t> changed;
    for (std::size_t k = 1; k < byNumber.size(); ++k)
        if (byNumber[k].change.record != 0) changed.push_back(k);
    std::sort(changed.begin(), changed.end(),
              [&](std::size_t a, std::size_t b) { return byNumber[a].change.record < byNumber[b].change.record; });
    return changed;
}

std::string plural(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

}  // namespace

RewriteRecord describeRewrite(const Database& database, ChangeList& changes, const std::string& startedBy) {
    RewriteRecord record;
    record.startedBy = startedBy;
    record.rules = database.caseRules;
    record.namesBefore = database.counts.nameCount;
    const std::vector<NameState> byNumber = namesByNumber(database, changes);
    const std::vector<std::string> stored = readStoredNames(database.fs, database.directory, database.counts.nameCount);
    const std::size_t n = byNumber.size() - 1;

    // The replacements and deletions in the order they were made; the last one of a name decides.
    for (const std::size_t k : changedInRecordOrder(byNumber)) {
        const NameState& name = byNumber[k];
        const std::int64_t uses = std::abs(static_cast<std::int64_t>(name.count));
        if (name.change.newName != 0)
            record.changes.push_back({LoggedKind::Merged, stored[k], byNumber[static_cast<std::size_t>(name.change.newName)].written, uses});
        else
            record.changes.push_back({LoggedKind::Deleted, stored[k], {}, uses});
    }
    // Every other name: kept with its text as written, or dropped.
    for (std::size_t k = 1; k <= n; ++k) {
        const NameState& name = byNumber[k];
        if (name.change.record != 0) continue;
        if (name.count <= 0 && !isSpecialName(name.written)) {
            record.dropped.push_back(stored[k]);
        } else if (name.written != stored[k]) {
            const LoggedKind kind = equalLetters(name.written, stored[k]) ? LoggedKind::LetterCase : LoggedKind::NewSpelling;
            record.changes.push_back({kind, stored[k], name.written, 0});
        }
    }
    return record;
}

std::string isoLocalTime(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S%z", &local);
    std::string stamp = text;
    // strftime gives +0100; ISO 8601's extended form has +01:00.
    if (stamp.size() >= 5) stamp.insert(stamp.size() - 2, ":");
    return stamp;
}

std::string changeLogSection(const RewriteRecord& record, const std::string& when, const std::string& oldFiles) {
    std::string out = when + "\trewrite started by " + record.startedBy + "\n";
    out += std::string("rules\t") + firstLetterLine(record.rules) + "\t" + afterMcLine(record.rules) + "\t" +
           afterMacLine(record.rules) + "\n";
    out += "names\t" + std::to_string(record.namesBefore) + " before\t" + std::to_string(record.namesAfter) + " after\n";
    for (const LoggedChange& change : record.changes) {
        const std::string old = shellText(change.oldText);
        switch (change.kind) {
            case LoggedKind::Merged:
                out += "merged\t" + old + "\tinto\t" + shellText(change.newText) + "\t" +
                       plural(change.uses, "use moved", "uses moved") + "\n";
                break;
            case LoggedKind::NewSpelling:
                out += "new spelling\t" + old + "\t" + shellText(change.newText) + "\n";
                break;
            case LoggedKind::LetterCase:
                out += "letter case\t" + old + "\t" + shellText(change.newText) + "\n";
                break;
            case LoggedKind::Deleted:
                out += "deleted\t" + old + "\t" + plural(change.uses, "use left empty", "uses left empty") + "\n";
                break;
        }
    }
    for (const std::string& name : record.dropped) out += "dropped as unused\t" + shellText(name) + "\n";
    out += "previous database";
    for (const char* base : kRotationBases) out += "\t" + oldFiles + base + ".OLD";
    return out + "\n\n";
}

void appendChangeLog(FileSystem& fs, const std::string& dataDirectory, const std::string& text) {
    // A file of the program's own: never written through a link of either kind.
    fs.appendOwnFile(dataDirectory + kChangeLogFileName, text);
}

void logEvent(FileSystem& fs, const std::string& dataDirectory, const std::string& what) {
    appendChangeLog(fs, dataDirectory, isoLocalTime(std::time(nullptr)) + "\t" + what + "\n\n");
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) {
        const std::size_t start = line.find_first_not_of(' ');
        if (start == std::string::npos) continue;
        if (!out.empty()) out += ' ';
        out += line.substr(start);
    }
    return out;
}

}  // namespace vc

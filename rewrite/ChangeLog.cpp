// The change log: the record of a rewrite gathered from the edited table and the change
// list, its section as text, the time stamp, and the append to ZORBIK.LOG.
#include "rewrite/ChangeLog.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "paf/DatabaseImage.h"
#include "paf/PafFiles.h"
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
    std::int32_t entry = 0;  // its row in the table, 0 when it has none
    std::int32_t count = 0;  // negative: marked
    bool sameText = false;   // its table text without the trailing blanks is its stored text
    bool special = false;    // an unused root of the name tree, kept all the same
    ChangeList::Standing change;  // its standing change, by the change set's rule
};

// A table name's 16 characters without the trailing blanks.
std::string_view trimmedField(const NameEntry& entry) {
    std::size_t length = kNameLength;
    while (length > 0 && entry.name[length - 1] == ' ') --length;
    return {entry.name, length};
}

// Whether a table name without its trailing blanks is the text of a stored record: the
// record's text field up to its first NUL, at most 16 bytes, without its trailing blanks.
bool sameAsStored(const char* tableName, const std::uint8_t* storedRecord) {
    const std::uint8_t* field = storedRecord + kNameTextOffset;
    const void* end = std::memchr(field, 0, kNameLength);
    const auto length = end ? static_cast<std::size_t>(static_cast<const std::uint8_t*>(end) - field) : std::size_t{kNameLength};
    if (std::memcmp(tableName, field, length) != 0) return false;
    for (std::size_t i = length; i < kNameLength; ++i)
        if (tableName[i] != ' ') return false;
    return true;
}

// Each name by its record number, as the table and the change list leave it, and whether
// the table still holds it as stored.
std::vector<NameState> namesByNumber(const Database& database, ChangeList& changes,
                                     const std::vector<std::uint8_t>& stored) {
    const auto n = static_cast<std::size_t>(std::max(database.counts.nameCount, 0));
    std::vector<NameState> byNumber(n + 1);
    for (std::int32_t k = 1; k <= database.names.count(); ++k) {
        const NameEntry entry = database.names.entry(k);
        if (entry.oldNumber < 1 || static_cast<std::size_t>(entry.oldNumber) > n) continue;
        NameState& name = byNumber[static_cast<std::size_t>(entry.oldNumber)];
        name.entry = k;
        name.count = entry.useCount;
        name.sameText = sameAsStored(entry.name, stored.data() + static_cast<std::size_t>(entry.oldNumber) * kNameRecordLength);
        name.special = entry.useCount <= 0 && isSpecialName(std::string_view(entry.name, kNameLength));
    }
    if (!changes.isOpen()) return byNumber;
    const std::vector<ChangeList::Standing> standing = changes.standingRecords(static_cast<std::int32_t>(n));
    for (std::size_t k = 1; k <= n; ++k) byNumber[k].change = standing[k];
    return byNumber;
}

// A name as the rewrite will write it: its table text without the trailing blanks.
NameText writtenText(const Database& database, const NameState& name) {
    if (name.entry == 0) return {};
    return trimmedField(database.names.entry(name.entry));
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
    // The stored records whole, as the load kept them or read again; a text is made only for
    // a name that is told of.
    std::vector<std::uint8_t> readAgain;
    const std::size_t storedBytes = (static_cast<std::size_t>(std::max(database.counts.nameCount, 0)) + 1) *
                                    static_cast<std::size_t>(kNameRecordLength);
    if (database.storedNameRecords.size() != storedBytes)
        readAgain = readStoredNameRecords(database.fs, database.directory, database.counts.nameCount);
    const std::vector<std::uint8_t>& stored = readAgain.empty() ? database.storedNameRecords : readAgain;
    const std::vector<NameState> byNumber = namesByNumber(database, changes, stored);
    const std::size_t n = byNumber.size() - 1;
    const std::vector<std::size_t> changed = changedInRecordOrder(byNumber);

    // Every name without a standing change: kept as stored, kept with a new text, or dropped.
    enum class Fate { Same, Respelled, Dropped };
    std::vector<Fate> fate(n + 1, Fate::Same);
    std::size_t respelled = 0, dropped = 0;
    for (std::size_t k = 1; k <= n; ++k) {
        const NameState& name = byNumber[k];
        if (name.change.record != 0) continue;
        if (name.count <= 0 && !name.special) fate[k] = Fate::Dropped, ++dropped;
        else if (!name.sameText) fate[k] = Fate::Respelled, ++respelled;
    }
    record.changes.reserve(changed.size() + respelled);
    record.dropped.reserve(dropped);

    // The replacements and deletions in the order they were made; the last one of a name decides.
    for (const std::size_t k : changed) {
        const NameState& name = byNumber[k];
        const std::int64_t uses = std::abs(static_cast<std::int64_t>(name.count));
        const NameText old = storedNameText(stored, k);
        if (name.change.newName != 0)
            record.changes.push_back(
                {LoggedKind::Merged, old, writtenText(database, byNumber[static_cast<std::size_t>(name.change.newName)]), uses});
        else
            record.changes.push_back({LoggedKind::Deleted, old, {}, uses});
    }
    // Then every other name told of, in the order of their records.
    for (std::size_t k = 1; k <= n; ++k) {
        if (fate[k] == Fate::Dropped) {
            record.dropped.emplace_back(storedNameText(stored, k));
        } else if (fate[k] == Fate::Respelled) {
            const NameText written = writtenText(database, byNumber[k]);
            const NameText old = storedNameText(stored, k);
            const LoggedKind kind = equalLetters(written, old) ? LoggedKind::LetterCase : LoggedKind::NewSpelling;
            record.changes.push_back({kind, old, written, 0});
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
    // Room for the lines as they usually come out, so that the text is not copied as it grows.
    std::size_t room = 256 + when.size() + record.startedBy.size() + 8 * oldFiles.size();
    for (const LoggedChange& change : record.changes) room += 40 + change.oldText.view().size() + change.newText.view().size();
    for (const NameText& name : record.dropped) room += 20 + name.view().size();
    std::string out;
    out.reserve(room);
    out.append(when).append("\trewrite started by ").append(record.startedBy).append("\n");
    out.append("rules\t").append(firstLetterLine(record.rules)).append("\t").append(afterMcLine(record.rules));
    out.append("\t").append(afterMacLine(record.rules)).append("\n");
    out.append("names\t").append(std::to_string(record.namesBefore)).append(" before\t");
    out.append(std::to_string(record.namesAfter)).append(" after\n");
    for (const LoggedChange& change : record.changes) {
        switch (change.kind) {
            case LoggedKind::Merged:
                appendShellText(out.append("merged\t"), change.oldText);
                appendShellText(out.append("\tinto\t"), change.newText);
                out.append("\t");
                out.append(plural(change.uses, "use moved", "uses moved")).append("\n");
                break;
            case LoggedKind::NewSpelling:
            case LoggedKind::LetterCase:
                out.append(change.kind == LoggedKind::NewSpelling ? "new spelling\t" : "letter case\t");
                appendShellText(out, change.oldText);
                appendShellText(out.append("\t"), change.newText);
                out.append("\n");
                break;
            case LoggedKind::Deleted:
                appendShellText(out.append("deleted\t"), change.oldText);
                out.append("\t");
                out.append(plural(change.uses, "use left empty", "uses left empty")).append("\n");
                break;
        }
    }
    for (const NameText& name : record.dropped) {
        appendShellText(out.append("dropped as unused\t"), name);
        out.append("\n");
    }
    out.append("previous database");
    for (const char* base : kRotationBases) out.append("\t").append(oldFiles).append(base).append(".OLD");
    out.append("\n\n");
    return out;
}

void appendChangeLog(FileSystem& fs, const std::string& dataDirectory, const std::string& text) {
    // A file of the program's own: never written through a link of either kind. It is not
    // waited for: the rotation before it has made the new database durable, and a power cut
    // just after the run costs at most the newest section of the log.
    fs.appendOwnFile(dataDirectory + kChangeLogFileName, text, OwnFileSync::Unsynced);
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

// The crash-safe rotation of phase 14 and its counterpart at the next start: the record
// file written before the first step and removed after the last, each step made durable
// before the next, and the finishing of a rotation that a crash interrupted.
#include "paf/Rotation.h"

#include "paf/FileNames.h"

namespace vc {

namespace {


// A small file written whole and made durable (its directory entry not yet).
void writeDurably(FileSystem& fs, const std::string& path, const std::string& text) {
    auto file = fs.open(path, OpenMode::FreshFile);
    file->truncate(0);
    file->writeAt(0, text.data(), text.size());
    file->sync();
    file->close();
}

// The record is written whole, then made durable, then its directory entry.
void writeRecord(FileSystem& fs, const std::string& dir, const std::string& text) {
    writeDurably(fs, dir + kRotationRecordName, text);
    fs.syncDirectory(dir);
}

void removeRecord(FileSystem& fs, const std::string& dir) {
    fs.syncDirectory(dir);
    fs.remove(dir + kRotationRecordName);
    fs.syncDirectory(dir);
}

bool present(FileSystem& fs, const std::string& path) { return fs.kind(path) != EntryKind::Missing; }

// One step of the rotation, made durable before the next one: a power cut then keeps a
// prefix of the steps, never a later rename without an earlier one.
void removeDurably(FileSystem& fs, const std::string& dir, const std::string& path) {
    fs.remove(path);
    fs.syncDirectory(dir);
}

void renameDurably(FileSystem& fs, const std::string& dir, const std::string& from, const std::string& to) {
    fs.rename(from, to);
    fs.syncDirectory(dir);
}

// Which of a base name's three files are there.
struct BaseFiles {
    std::string base;
    bool dat = false, fresh = false, old = false;  // .DAT, .NEW, .OLD
};

BaseFiles lookAt(FileSystem& fs, const std::string& dir, const std::string& base) {
    return BaseFiles{base, present(fs, dir + base + ".DAT"), present(fs, dir + base + ".NEW"),
                     present(fs, dir + base + ".OLD")};
}

// The files of a base name that are there, for a message: "INDIV2.DAT and INDIV2.OLD".
std::string listed(const BaseFiles& files) {
    std::vector<std::string> names;
    if (files.dat) names.push_back(files.base + ".DAT");
    if (files.fresh) names.push_back(files.base + ".NEW");
    if (files.old) names.push_back(files.base + ".OLD");
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
    return text;
}

// Finishes one base name of an interrupted rotation and says what was done. With the
// .NEW file there, the steps not yet taken are taken; without it, the rename of .NEW to
// .DAT already happened.
std::string finishBase(FileSystem& fs, const std::string& dir, const BaseFiles& files) {
    const std::string stem = dir + files.base;
    if (!files.fresh) return "  " + files.base + ".DAT was already the new file.";
    if (files.dat) {
        if (files.old) removeDurably(fs, dir, stem + ".OLD");
        renameDurably(fs, dir, stem + ".DAT", stem + ".OLD");
    }
    renameDurably(fs, dir, stem + ".NEW", stem + ".DAT");
    if (!files.dat && !files.old)
        return "  " + files.base + ".NEW became " + files.base + ".DAT (there was no earlier " + files.base + ".DAT).";
    return "  " + files.base + ".NEW became " + files.base + ".DAT; the previous one is " + files.base + ".OLD.";
}

// A base name that no interrupted rotation can have left: the .NEW file gone, but the .DAT
// file is not the new one (no .OLD beside it) or is missing. Empty when it can be finished.
std::string unfinishable(const BaseFiles& files) {
    if (files.fresh || (files.dat && files.old)) return {};
    if (!files.dat && !files.old)
        return "  none of " + files.base + ".DAT, " + files.base + ".NEW and " + files.base + ".OLD is there.";
    return "  " + files.base + ".NEW is missing, and only " + listed(files) + " is there.";
}

RotationCheck refused(std::vector<std::string> lines) {
    return RotationCheck{RotationCheck::Outcome::Refused, std::move(lines)};
}

// Before a rotation begins, a ROTATION.TMP can only be left over from an interrupted one: the
// name is removed, never written, so a second name of another file keeps its bytes.
void removeStaleTemporary(FileSystem& fs, const std::string& dir) {
    const std::string temporary = dir + kRotationTemporaryName;
    if (present(fs, temporary)) removeDurably(fs, dir, temporary);
}

// The record replaced by another in one step: written whole beside it, then renamed over it.
void replaceRecord(FileSystem& fs, const std::string& dir, const std::string& text) {
    const std::string temporary = dir + kRotationTemporaryName;
    writeDurably(fs, temporary, text);
    renameDurably(fs, dir, temporary, dir + kRotationRecordName);
}

// The record is a line of text: a file longer than this one is no record of this program,
// and is never read whole.
constexpr std::size_t kRecordReadLimit = 4096;

// The record's text, or its first kRecordReadLimit + 1 bytes when it is longer.
std::string readRecordText(FileSystem& fs, const std::string& path) {
    auto file = fs.open(path, OpenMode::ReadOnly);
    std::string text(kRecordReadLimit + 1, '\0');
    text.resize(file->readAt(0, text.data(), text.size()));
    file->close();
    return text;
}

// What a whole record says is under way.
enum class Under { Rewrite, RestoreMove, RestoreRotation, Unknown };

Under underWay(const std::string& text) {
    if (text == kRotationRecordText) return Under::Rewrite;
    if (text == kRestoreRecordText) return Under::RestoreMove;
    if (text == kRestoreRotationText) return Under::RestoreRotation;
    return Under::Unknown;
}

// A record cut short by a crash while it was written: nothing had been done under it yet.
bool cutShort(const std::string& text) {
    for (const std::string whole : {kRotationRecordText, kRestoreRecordText, kRestoreRotationText})
        if (text.size() < whole.size() && whole.compare(0, text.size(), text) == 0) return true;
    return false;
}

// The first line of a message about an interrupted run, and the start of the second, which
// goes on with ", and..." or ".  It has...".
struct Interruption {
    std::string first;
    std::string second;
};

Interruption interrupted(bool restore) {
    if (restore) return {"An earlier run of Vellumcraft was interrupted while it put the previous", "database back"};
    return {"An earlier run of Vellumcraft was interrupted while it put the new database in", "place"};
}

std::vector<std::string> cannotFinish(bool restore, const std::vector<std::string>& problems) {
    const Interruption what = interrupted(restore);
    std::vector<std::string> lines = {what.first, what.second + ", and it cannot be finished:"};
    lines.insert(lines.end(), problems.begin(), problems.end());
    lines.push_back("Nothing has been changed.  Put the files right by hand (the .OLD files hold");
    lines.push_back("the previous database), then delete " + std::string(kRotationRecordName) + ".");
    return lines;
}

// The first half of a restore: each .OLD file renamed to .NEW. Empty when done; otherwise
// why it cannot be finished.
std::vector<std::string> finishMoves(FileSystem& fs, const std::string& dir) {
    std::vector<BaseFiles> bases;
    std::vector<std::string> problems;
    for (const char* base : kRotationBases) {
        bases.push_back(lookAt(fs, dir, base));
        const BaseFiles& files = bases.back();
        if (files.dat && (files.old != files.fresh)) continue;
        problems.push_back("  " + std::string(base) + ": only " + (listed(files).empty() ? "no file" : listed(files)) +
                           " is there.");
    }
    if (!problems.empty()) return cannotFinish(true, problems);
    for (const BaseFiles& files : bases)
        if (files.old) renameDurably(fs, dir, dir + files.base + ".OLD", dir + files.base + ".NEW");
    replaceRecord(fs, dir, kRestoreRotationText);
    return {};
}

// The rotation under a whole record: each base name finished from its files.
RotationCheck finishRotation(FileSystem& fs, const std::string& dir, Under under) {
    const bool restore = under == Under::RestoreRotation;
    std::vector<BaseFiles> bases;
    std::vector<std::string> problems;
    for (const char* base : kRotationBases) {
        bases.push_back(lookAt(fs, dir, base));
        if (std::string problem = unfinishable(bases.back()); !problem.empty()) problems.push_back(problem);
    }
    if (!problems.empty()) return refused(cannotFinish(restore, problems));

    const Interruption what = interrupted(restore);
    std::vector<std::string> lines = {what.first, what.second + ".  It has now been finished:"};
    if (present(fs, dir + kChangeFileName)) removeDurably(fs, dir, dir + kChangeFileName);
    for (const BaseFiles& files : bases) {
        std::string done = finishBase(fs, dir, files);
        lines.push_back(restore ? "  " + files.base + ".DAT and " + files.base + ".OLD are swapped." : done);
    }
    removeRecord(fs, dir);
    if (restore) {
        lines.push_back("The previous database is back as NAME2.DAT, INDIV2.DAT and MARR2.DAT; the one");
        lines.push_back("it replaced is kept as NAME2.OLD, INDIV2.OLD and MARR2.OLD.");
    } else {
        lines.push_back("The new database is complete.  The previous files are kept as NAME2.OLD,");
        lines.push_back("INDIV2.OLD and MARR2.OLD.");
    }
    return RotationCheck{RotationCheck::Outcome::Finished, lines};
}

// Why a file that finishing would rename, delete or write cannot take part: it is there but
// no regular file. Empty when it is a regular file or missing.
std::string notRegular(FileSystem& fs, const std::string& dir, const std::string& name) {
    switch (fs.kind(dir + name)) {
        case EntryKind::Missing:
        case EntryKind::RegularFile: return {};
        case EntryKind::Directory: return "  " + name + " is a directory, not a regular file.";
        case EntryKind::Other: break;
    }
    return "  " + name + " is a FIFO, a device or a socket, not a regular file.";
}

// Every file that finishing under the record would move, delete or write is a regular file;
// otherwise the lines that refuse the directory before anything is moved.
std::vector<std::string> kindProblems(FileSystem& fs, const std::string& dir, Under under) {
    std::vector<std::string> names = {kChangeFileName};
    if (under == Under::RestoreMove) names.push_back(kRotationTemporaryName);
    for (const char* base : kRotationBases) {
        const BaseFiles files = lookAt(fs, dir, base);
        // A restore moves all three files of a base; a rotation the .NEW file, the .DAT file
        // it replaces and the .OLD file that one replaces.
        const bool moved = under == Under::RestoreMove || files.fresh;
        if (moved && files.fresh) names.push_back(files.base + ".NEW");
        if (moved && files.dat) names.push_back(files.base + ".DAT");
        if (moved && files.old && (files.dat || under == Under::RestoreMove)) names.push_back(files.base + ".OLD");
    }
    std::vector<std::string> problems;
    for (const std::string& name : names)
        if (std::string problem = notRegular(fs, dir, name); !problem.empty()) problems.push_back(problem);
    if (problems.empty()) return {};
    return cannotFinish(under == Under::RestoreMove || under == Under::RestoreRotation, problems);
}

RotationCheck finishUnderRecord(FileSystem& fs, const std::string& dir) {
    const std::string recordPath = dir + kRotationRecordName;
    if (fs.kind(recordPath) != EntryKind::RegularFile)
        return refused({std::string(kRotationRecordName) + " in the data directory is not a file.",
                        "Nothing has been changed.  Move it away, then start Vellumcraft again."});
    const std::string text = readRecordText(fs, recordPath);
    Under under = underWay(text);
    if (under == Under::Unknown) {
        if (!cutShort(text))
            return refused({std::string(kRotationRecordName) + " in the data directory was not written by Vellumcraft.",
                            "Nothing has been changed.  Move it away, then start Vellumcraft again."});
        // The crash came before the first step under the record, so no file was touched.
        removeRecord(fs, dir);
        return RotationCheck{RotationCheck::Outcome::Finished,
                             {"An earlier run of Vellumcraft was interrupted just before it replaced the",
                              "files of the database.  No file had been replaced: the database is as it",
                              "was before that run."}};
    }
    if (std::vector<std::string> problems = kindProblems(fs, dir, under); !problems.empty()) return refused(problems);
    if (under == Under::RestoreMove) {
        std::vector<std::string> problems = finishMoves(fs, dir);
        if (!problems.empty()) return refused(problems);
        under = Under::RestoreRotation;
    }
    return finishRotation(fs, dir, under);
}

// Without a record: every file a run reads, writes, renames or deletes is a regular file or
// missing, so that no refusal comes after the first write. A link in an .OLD name is only
// removed, whatever it names, and so may be anything.
RotationCheck checkKinds(FileSystem& fs, const std::string& dir) {
    std::vector<std::string> problems;
    for (const std::string& name : kCheckedFileNames) {
        const bool old = name.size() > 4 && name.compare(name.size() - 4, 4, ".OLD") == 0;
        if (old && fs.isSymbolicLink(dir + name)) continue;
        // A directory as NAME2.DAT is no name file at all, which the settings say.
        if (name == kNameFileName && fs.kind(dir + name) == EntryKind::Directory) continue;
        if (std::string problem = notRegular(fs, dir, name); !problem.empty()) problems.push_back(problem.substr(2));
    }
    if (problems.empty()) return {};
    problems.push_back("Nothing has been changed.  Move " + std::string(problems.size() == 1 ? "it" : "them") +
                       " away, then start Vellumcraft again.");
    return refused(problems);
}

// Without a record, a .NEW file beside an .OLD file and no .DAT file: someone or something
// else left the directory so. Which file is right cannot be told.
RotationCheck checkMixedFiles(FileSystem& fs, const std::string& dir) {
    for (const char* base : kRotationBases) {
        BaseFiles files = lookAt(fs, dir, base);
        if (files.dat || !files.fresh || !files.old) continue;
        const std::string name = base;
        return refused({name + ".DAT is missing, but " + name + ".NEW and " + name + ".OLD are both in the",
                        "data directory, and nothing records how that came to be.  Vellumcraft will not",
                        "guess which of them is right.  Nothing has been changed.  Rename one of them",
                        "to " + name + ".DAT by hand: " + name + ".OLD holds the previous version, " + name +
                            ".NEW a new one."});
    }
    return {};
}

}  // namespace

void startRotation(FileSystem& fs, const std::string& dir) {
    // A rename cannot replace a directory: found now, before the rotation begins. A link is
    // removed whatever it names.
    for (const char* base : kRotationBases) {
        const std::string old = dir + base + ".OLD";
        if (fs.isSymbolicLink(old)) continue;
        EntryKind kind = fs.kind(old);
        if (kind != EntryKind::Missing && kind != EntryKind::RegularFile)
            throw FileError("replace", fs.hostPath(old), "it is not a regular file, so the previous database cannot take its place");
    }
    removeStaleTemporary(fs, dir);
    writeRecord(fs, dir, kRotationRecordText);
}

void rotateNewFiles(FileSystem& fs, const std::string& dir) {
    for (const char* base : kRotationBases) {
        const std::string stem = dir + base;
        if (present(fs, stem + ".OLD")) removeDurably(fs, dir, stem + ".OLD");
        renameDurably(fs, dir, stem + ".DAT", stem + ".OLD");
        renameDurably(fs, dir, stem + ".NEW", stem + ".DAT");
    }
    removeRecord(fs, dir);
}

RotationCheck checkRotation(FileSystem& fs, const std::string& dataDirectory) {
    for (const std::string& name : kWrittenFileNames) {
        if (!fs.isSymbolicLink(dataDirectory + name)) continue;
        return refused({name + " in the data directory: " + kSymbolicLinkReason + ".",
                        "Vellumcraft writes that file itself, and never through a link.  Nothing has",
                        "been changed.  Move the link away, then start Vellumcraft again."});
    }
    for (const std::string& name : kAppendedFileNames) {
        const std::string path = dataDirectory + name;
        const bool symbolic = fs.isSymbolicLink(path);
        if (!symbolic && fs.linkCount(path) <= 1) continue;
        // One line of the 80 columns either way.
        return refused({symbolic ? name + " in the data directory: " + kSymbolicLinkReason + "."
                                 : name + " in the data directory is a hard link, a file of more than one name.",
                        "Vellumcraft adds to that file itself, and only to a file of its own.  Nothing",
                        "has been changed.  Move it away, then start Vellumcraft again."});
    }
    // These may be links to files kept elsewhere, but a missing one is created, and never at
    // the end of a link that points nowhere.
    for (const char* name : {kIndividualFileName, kMarriageFileName, kDictionaryFileName}) {
        const std::string path = dataDirectory + name;
        if (!fs.isSymbolicLink(path) || fs.kind(path) != EntryKind::Missing) continue;
        return refused({std::string(name) + " in the data directory is a symbolic link that points nowhere.",
                        "Vellumcraft would have to create that file outside the data directory.",
                        "Nothing has been changed.  Put the file in place, or move the link away."});
    }
    if (fs.kind(dataDirectory + kRotationRecordName) == EntryKind::Missing) {
        if (RotationCheck kinds = checkKinds(fs, dataDirectory); kinds.outcome != RotationCheck::Outcome::Clean)
            return kinds;
        return checkMixedFiles(fs, dataDirectory);
    }
    return finishUnderRecord(fs, dataDirectory);
}

std::vector<std::string> restoreOldFiles(FileSystem& fs, const std::string& dataDirectory) {
    const std::string& dir = dataDirectory;
    removeStaleTemporary(fs, dir);
    writeRecord(fs, dir, kRestoreRecordText);
    for (const char* base : kRotationBases)
        renameDurably(fs, dir, dir + base + ".OLD", dir + base + ".NEW");
    replaceRecord(fs, dir, kRestoreRotationText);
    std::vector<std::string> lines;
    for (const char* base : kRotationBases) {
        const std::string stem = dir + base;
        renameDurably(fs, dir, stem + ".DAT", stem + ".OLD");
        renameDurably(fs, dir, stem + ".NEW", stem + ".DAT");
        lines.push_back(std::string(base) + ".DAT and " + base + ".OLD swapped");
    }
    removeRecord(fs, dir);
    return lines;
}

}  // namespace vc

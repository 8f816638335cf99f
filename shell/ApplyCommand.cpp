// runApplyCommand: the script read, the directory claimed and looked at for what only the
// program may decide, the names loaded as the program loads them, every line checked, then
// the dry run's report, or the changes recorded and the database rewritten.
#include "shell/ApplyCommand.h"

#include <fstream>
#include <iterator>

#include "core/CaseDictionary.h"
#include "core/ChangeList.h"
#include "core/Database.h"
#include "core/RunFailure.h"
#include "paf/DatabaseImage.h"
#include "paf/FileNames.h"
#include "paf/PafFiles.h"
#include "paf/Rotation.h"
#include "platform/ShellText.h"
#include "rewrite/RewriteDatabase.h"
#include "run/AlphabetizeNames.h"
#include "run/Census.h"
#include "run/LoadNames.h"
#include "shell/ChangeScript.h"
#include "shell/ScriptCheck.h"
#include "shell/ShellProgress.h"
#include "shell/ToolDirectory.h"

namespace vc {

namespace {

// A script is a listing of at most 32,767 names: anything far larger is no script.
constexpr std::size_t kMaxScriptBytes = 16u << 20;

// The script's text, or the reason it cannot be read.
std::string readScript(const std::string& path, std::istream& standardInput, std::string& text) {
    // Declared outside the if because in may point to it until the function returns.
    std::ifstream file;
    std::istream* in = &standardInput;
    if (path != "-") {
        file.open(path, std::ios::binary);
        if (!file) return "cannot open the change script " + path;
        in = &file;
    }
    char buffer[65536];
    // The last, short block makes read fail but still leaves a count, and the count keeps the loop
    // going: 70,000 bytes arrive as 65,536, then 4,464, then 0, which ends it.
    while (in->read(buffer, sizeof buffer) || in->gcount() > 0) {
        text.append(buffer, static_cast<std::size_t>(in->gcount()));
        // Tested after each block, so an endless input stops at most one buffer past the limit of
        // 16,777,216 bytes.
        if (text.size() > kMaxScriptBytes) return "the change script " + path + " is far larger than any listing";
    }
    // A normal end of input sets eof and fail as well, so bad is what tells a read error apart.
    if (in->bad()) return "cannot read the change script " + path;
    return {};
}

std::string scriptName(const ApplyRequest& request) {
    return request.script == "-" ? std::string("standard input") : request.script;
}

// What only the program decides: an interrupted rotation to finish, a directory that mixes
// old and new files, records beyond a header's count. An empty answer when --apply may go on.
std::string whatStopsApply(FileSystem& fs, const std::string& dir, bool dryRun) {
    // Asked before checkRotation, which is free of changes only when no rotation is on record.
    if (std::string why = interruptedRotationLine(fs, dir, ", then run --apply again.  Nothing was changed."); !why.empty())
        return why;
    const RotationCheck check = checkRotation(fs, dir);  // without a record it changes nothing
    if (check.outcome == RotationCheck::Outcome::Refused) return joinedLines(check.lines);
    // No reason is given here: runApplyCommand tests for the missing name file next, with its own
    // message and exit code. File names are joined to dir without a separator, so dir must end in
    // one.
    if (fs.kind(dir + kNameFileName) == EntryKind::Missing) return {};
    const struct {
        const char* name;
        int length;
    } files[] = {{kIndividualFileName, kIndividualRecordLength}, {kMarriageFileName, kMarriageRecordLength}};
    for (const auto& file : files) {
        if (fs.kind(dir + file.name) == EntryKind::Missing) {
            // A missing file stops a dry run; with --apply it is passed over, as there is no
            // header to read.
            if (dryRun)
                return std::string(file.name) + " is missing; the rewrite would create it empty, and --dry-run writes nothing";
            continue;
        }
        const RecordHeader header = readRecordHeader(fs, dir + file.name, file.length);
        if (isDamaged(header)) continue;  // the loading refuses it with its own words
        if (const std::int64_t beyond = header.wholeRecordsBeyond(); beyond > 0)
            return std::string(file.name) + " holds " + std::to_string(beyond) +
                   " whole records beyond the count in its header, which PAF does not read.  Whether to go on "
                   "without them is yours to say: start vellumcraft on " + dir +
                   " and press F1 at its notice (or put the header right), then run --apply again.  Nothing was changed.";
    }
    return {};
}

// Phases 1 to 5 of the program on a console that shows nothing.
void loadAsTheProgramDoes(Progress& progress, Database& database) {
    // The calls build up one Database and depend on their order: the names must be loaded before
    // they can be sorted, and the replay works on the names as the earlier calls left them. A
    // RunFailure from here is caught in applyScript.
    loadNames(progress, database);
    countIndividualUses(progress, database);
    countMarriageUses(progress, database);
    alphabetizeNames(progress, database);
    CaseDictionary(database.fs, database.directory).replay(database.names);
}

// uses adds up merges and deletions alone: a merge with 3 uses, a deletion with 2 and a new
// spelling with 7 give changing() 3 and uses 5. Refused lines and notes are in no count.
struct Totals {
    int merged = 0, respelled = 0, recased = 0, deleted = 0;
    std::int64_t uses = 0;
    int changing() const { return merged + respelled + recased + deleted; }
};

Totals totalsOf(const std::vector<ScriptVerdict>& verdicts) {
    Totals t;
    for (const ScriptVerdict& v : verdicts) {
        t.merged += v.effect == ScriptEffect::Merge;
        t.respelled += v.effect == ScriptEffect::NewSpelling;
        t.recased += v.effect == ScriptEffect::LetterCase;
        t.deleted += v.effect == ScriptEffect::Delete;
        if (v.effect == ScriptEffect::Merge || v.effect == ScriptEffect::Delete) t.uses += v.uses;
    }
    return t;
}

std::string counted(std::int64_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// The refusals and notes on err; true when a line is refused.
bool reportVerdicts(const std::vector<ScriptVerdict>& verdicts, const std::string& name, std::ostream& err) {
    // Goes through the whole list before answering, so the user sees every refused line in one
    // run. Notes are printed but not counted, and one refusal is enough to stop the script.
    int refused = 0;
    for (const ScriptVerdict& v : verdicts) {
        if (v.effect != ScriptEffect::Refused && v.effect != ScriptEffect::Note) continue;
        err << "vellumcraft: " << name << " line " << v.lineNumber << ": "
            << (v.effect == ScriptEffect::Note ? "note, nothing to do: " : "") << v.reason << '\n';
        refused += v.effect == ScriptEffect::Refused;
    }
    if (refused > 0)
        err << "vellumcraft: " << counted(refused, "line is", "lines are") << " refused; nothing was changed\n";
    return refused > 0;
}

// --dry-run: what each changing line would do, and the totals.
void reportDryRun(const std::vector<ScriptVerdict>& verdicts, const std::vector<std::string>& stored, std::ostream& out) {
    for (const ScriptVerdict& v : verdicts) {
        if (!changes(v)) continue;
        out << "line " << v.lineNumber << ": " << shellText(stored[static_cast<std::size_t>(v.number)]) << " ("
            << v.number << "): ";
        // The default branch speaks of a deletion, so it relies on Delete being the one other
        // effect that changes() lets through; a new effect needs its own case here and its own
        // count in Totals.
        switch (v.effect) {
            case ScriptEffect::Merge:
                out << "merge into " << shellText(v.newText) << ", " << counted(v.uses, "use moves", "uses move");
                break;
            case ScriptEffect::NewSpelling:
                out << "new spelling " << shellText(v.newText);
                break;
            case ScriptEffect::LetterCase:
                out << "letter case " << shellText(v.newText);
                break;
            default:
                out << "delete, " << counted(v.uses, "use becomes", "uses become") << " empty";
                break;
        }
        out << '\n';
    }
    const Totals t = totalsOf(verdicts);
    out << counted(t.changing(), "change", "changes") << ": " << t.merged << " merged, " << t.respelled
        << " respelled, " << t.recased << " recased, " << t.deleted << " deleted; "
        << counted(t.uses, "use moves or becomes", "uses move or become") << " empty.  Nothing was written (--dry-run).\n";
}

// The changes recorded as the dialog records them, then the program's rewrite.
void applyChanges(Database& database, Progress& progress, const std::vector<ScriptVerdict>& verdicts,
                  const std::string& name,
                  std::ostream& out) {
    // The order matters: pairs are appended first, converted once after the last append, and then
    // handed to the rewrite.
    ChangeList changes;
    changes.open(database.fs, database.directory);
    for (const ScriptVerdict& v : verdicts) {
        if (v.effect == ScriptEffect::LetterCase) CaseDictionary(database.fs, database.directory).append(v.newText);
        if (v.effect == ScriptEffect::Merge) changes.append(v.k, v.j);
        // A pair whose second number is 0 stands for a deletion.
        if (v.effect == ScriptEffect::Delete) changes.append(v.k, 0);
    }
    // Skipped for an empty list, as after a script of letter-case lines alone; the rewrite still
    // runs.
    if (changes.count() > 0) changes.convertToOldNumbers(database.names);
    // The returned record supplies the number of names dropped as unused, which is known only
    // after the rewrite and so is absent from the dry run's totals.
    const RewriteRecord record = rewriteDatabase(database, changes, progress, "--apply " + name);
    const Totals t = totalsOf(verdicts);
    out << "Applied " << name << " to " << database.directory << ": " << t.merged << " merged, " << t.respelled
        << " respelled, " << t.recased << " recased, " << t.deleted << " deleted, " << record.dropped.size()
        << " dropped as unused; the previous database is in NAME2.OLD, INDIV2.OLD and MARR2.OLD.\n";
}

// A run that cannot go on, as a tool says it; a notice that only the user can answer sends
// the user to the program.
int reportFailure(const RunFailure& failure, const ShellProgress& progress, const std::string& dir, std::ostream& err) {
    // A notice comes first: it asks something this run cannot answer, so the failure's own message
    // and exit code are passed over.
    if (!progress.notice().empty()) {
        for (const std::string& line : progress.notice())
            if (!line.empty()) err << "vellumcraft: " << shellText(line) << '\n';
        err << "vellumcraft: start vellumcraft on " << dir << " to answer this; nothing was changed by --apply\n";
        return kToolProblem;
    }
    if (!failure.message.empty())
        err << "vellumcraft: " << failure.message << '\n';
    else
        for (const std::string& line : failure.lines)
            if (!line.empty()) err << "vellumcraft: " << shellText(line) << '\n';
    // 0 is the exit code of a run that worked, so a failure that carries 0 is given kToolProblem
    // instead.
    return failure.exitCode == 0 ? kToolProblem : failure.exitCode;
}

int applyScript(FileSystem& fs, const ApplyRequest& request, const std::string& dir, const ChangeScript& script,
                std::ostream& out, std::ostream& err) {
    Database database(fs);
    database.directory = dir;
    database.caseRules = request.rules;
    // Made outside the try so that the handler can still read its notice.
    ShellProgress progress(err, request.showProgress);
    try {
        loadAsTheProgramDoes(progress, database);
        // Needs nameCount, so it must follow the loading. The check gets these names beside
        // database.names, which by now have been sorted and had the case dictionary replayed on
        // them.
        const std::vector<std::string> stored = readStoredNames(fs, dir, database.counts.nameCount);
        const std::vector<ScriptVerdict> verdicts = checkChangeScript(script, database.names, stored);
        // Refusals are judged before the dry-run test, so a dry run ends with the same
        // kToolProblem that --apply would.
        if (reportVerdicts(verdicts, scriptName(request), err)) return kToolProblem;
        // Taken, for one, when the verdicts are nothing but notes; it spares the database a
        // rewrite without effect.
        if (totalsOf(verdicts).changing() == 0) {
            out << "No line of " << scriptName(request) << " changes a name: nothing was rewritten.\n";
            return 0;
        }
        if (request.dryRun) {
            reportDryRun(verdicts, stored, out);
            return 0;
        }
        applyChanges(database, progress, verdicts, scriptName(request), out);
        return 0;
    } catch (const RunFailure& failure) {
        return reportFailure(failure, progress, dir, err);
    }
}

}  // namespace

int runApplyCommand(FileSystem& fs, const ApplyRequest& request, std::istream& scriptInput, std::ostream& out,
                    std::ostream& err) {
    std::string text;
    // The script is read and parsed before the directory is claimed, so an unreadable script ends
    // the run without touching the directory, and waiting for standard input does not hold the
    // claim.
    if (std::string why = readScript(request.script, scriptInput, text); !why.empty()) {
        err << "vellumcraft: " << why << '\n';
        return kToolCannotRun;
    }
    const ChangeScript script = readChangeScript(text);
    try {
        ToolDirectory dir;
        int exitCode = 0;
        if (!claimToolDirectory(fs, request.directory, err, dir, exitCode)) return exitCode;
        if (std::string why = whatStopsApply(fs, dir.path, request.dryRun); !why.empty()) {
            err << "vellumcraft: " << why << '\n';
            return kToolProblem;
        }
        // Comes after whatStopsApply, so that an interrupted rotation is reported as such even
        // when no name file is in place.
        if (fs.kind(dir.path + kNameFileName) == EntryKind::Missing) {
            err << "vellumcraft: " << dir.path << " holds no NAME2.DAT\n";
            return kToolCannotRun;
        }
        return applyScript(fs, request, dir.path, script, out, err);
    } catch (const FileError& error) {
        // A FileError from the claim or the checks ends here; RunFailure is dealt with in
        // applyScript.
        reportToolError(err, error);
        return kToolProblem;
    }
}

}  // namespace vc

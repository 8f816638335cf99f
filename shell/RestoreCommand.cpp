// runRestoreCommand: an interrupted rotation finished first, the refusals, then the swap.
#include "shell/RestoreCommand.h"

#include <vector>

#include "paf/Rotation.h"
#include "rewrite/ChangeLog.h"
#include "shell/ToolDirectory.h"

namespace vc {

namespace {

void printLines(std::ostream& out, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) out << line << '\n';
}

// Why the swap cannot be made; empty when it can.
std::vector<std::string> refusals(FileSystem& fs, const std::string& dir) {
    std::vector<std::string> why;
    for (const char* base : kRotationBases) {
        for (const char* extension : {".DAT", ".OLD"}) {
            const std::string name = std::string(base) + extension;
            EntryKind kind = fs.kind(dir + name);
            if (kind == EntryKind::Missing) why.push_back(name + " is missing");
            else if (kind != EntryKind::RegularFile) why.push_back(name + " is not a plain file");
        }
        const std::string fresh = std::string(base) + ".NEW";
        if (fs.kind(dir + fresh) != EntryKind::Missing)
            why.push_back(fresh + " is there: a rewrite did not finish (run Vellumcraft again, or delete it)");
    }
    // Where the restore writes its second record before it takes the place of the first.
    EntryKind temporary = fs.kind(dir + kRotationTemporaryName);
    if (temporary != EntryKind::Missing && temporary != EntryKind::RegularFile)
        why.push_back(std::string(kRotationTemporaryName) + " is not a plain file");
    return why;
}

}  // namespace

int runRestoreCommand(FileSystem& fs, const std::string& directory, std::ostream& out, std::ostream& err) {
    ToolDirectory dir;
    int exitCode = 0;
    if (!claimToolDirectory(fs, directory, err, dir, exitCode)) return exitCode;
    try {
        // A rotation or restore that was cut short is finished, never swapped once more:
        // that would undo what the user asked for before.
        RotationCheck check = checkRotation(fs, dir.path);
        if (check.outcome != RotationCheck::Outcome::Clean) {
            if (check.outcome == RotationCheck::Outcome::Finished)
                logEvent(fs, dir.path, "at the start of --restore: " + joinedLines(check.lines));
            printLines(check.outcome == RotationCheck::Outcome::Refused ? err : out, check.lines);
            err << "vellumcraft: nothing was swapped; run --restore again if you still want the files swapped\n";
            return kToolProblem;
        }
        std::vector<std::string> why = refusals(fs, dir.path);
        if (!why.empty()) {
            for (const std::string& reason : why) err << "vellumcraft: " << reason << '\n';
            err << "vellumcraft: nothing was changed in " << dir.path << '\n';
            return kToolProblem;
        }
        printLines(out, restoreOldFiles(fs, dir.path));
        logEvent(fs, dir.path,
                 "--restore swapped NAME2.DAT, INDIV2.DAT and MARR2.DAT with NAME2.OLD, INDIV2.OLD and MARR2.OLD: "
                 "the previous database is back, the one it replaced is in the .OLD files");
        out << "The previous database is back in " << dir.path << ".  Run --restore again to swap back.\n";
        out.flush();
        return 0;
    } catch (const FileError& error) {
        // What is on disk is finished by the next start of the program or of --restore.
        reportToolError(err, error);
        return kToolProblem;
    }
}

}  // namespace vc

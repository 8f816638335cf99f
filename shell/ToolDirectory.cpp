// claimToolDirectory: the directory argument of a tool checked and locked; lookAtDatabase,
// the frame of the tools that only read the database.
#include "shell/ToolDirectory.h"

#include "core/DirectoryClaim.h"
#include "paf/Rotation.h"
#include "run/LoadMessages.h"
#include "platform/Existence.h"

namespace vc {

// Turns a tool's directory argument into a checked and locked path, and runs the read-only tools
// on the database found there. lookAtDatabase claims the directory first, turns back if a rotation
// record is there, then reads the image and passes it to look, whose result becomes the exit code.
// The lock moves into the caller's ToolDirectory, so it must outlive the work on the files.
// claimToolDirectory sets exitCode only when it returns false.
bool claimToolDirectory(FileSystem& fs, const std::string& argument, std::ostream& err, ToolDirectory& out,
                        int& exitCode) {
    // "data//" becomes "data", but a lone "/" stays, as it names the root.
    std::string path = argument;
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\')) path.pop_back();
    if (path.empty() || !directoryExists(fs, path)) {
        err << "vellumcraft: " << argument << " is not a directory\n";
        exitCode = kToolCannotRun;
        return false;
    }
    // Spelled as on disk from here on, so that every message names a path the shell finds.
    path = fs.hostPath(path);
    // File names are appended directly to this path, so it must end in a separator.
    if (path.back() != '/' && path.back() != '\\') path += fs.separator();
    out.path = path;
    DirectoryClaim claim = claimDirectory(fs, path);
    out.lock = std::move(claim.lock);
    if (claim.outcome != DirectoryClaim::Outcome::Claimed) {
        err << "vellumcraft: " << inUseLine(path) << '\n';
        exitCode = kToolProblem;
        return false;
    }
    return true;
}

// Empty when the file is absent or has at least kHeaderBytes bytes. The final full stop goes
// because the caller continues the sentence with a semicolon.
std::string headerlessNameFile(const FileImage& names) {
    if (!names.present || names.size >= static_cast<std::uint64_t>(kHeaderBytes)) return {};
    std::string line = shortNameFileLines(names.size).front();
    if (!line.empty() && line.back() == '.') line.pop_back();
    return line;
}

// Returns -1 after a line on err; 0 is a valid count, so callers test for a negative result. The
// length is checked before the header is read.
std::int32_t readableNameCount(const DatabaseImage& image, std::ostream& err) {
    if (const std::string damage = headerlessNameFile(image.names); !damage.empty()) {
        err << "vellumcraft: " << damage << "; it cannot be read\n";
        return -1;
    }
    const RecordHeader header = image.names.header();
    // A count of 10 with 8 records held is refused, while 8 with 8 passes.
    if (header.tooLarge || header.count > header.recordsHeld) {
        err << "vellumcraft: NAME2.DAT announces " << (header.tooLarge ? header.digits : std::to_string(header.count))
            << " names but holds " << header.recordsHeld << "; it cannot be read\n";
        return -1;
    }
    return header.count;
}

std::string interruptedRotationLine(FileSystem& fs, const std::string& directory, std::string_view after) {
    const std::string record = directory + kRotationRecordName;
    // A symbolic link of that name counts as a record, whatever kind() reports for it.
    if (!fs.isSymbolicLink(record) && fs.kind(record) == EntryKind::Missing) return {};
    return "an earlier run was interrupted while it put the new database in place in " + directory +
           ".  Start vellumcraft on that directory to finish it" + std::string(after);
}

void reportToolError(std::ostream& err, const FileError& error) { err << "vellumcraft: " << error.what() << "\n"; }

int lookAtDatabase(FileSystem& fs, const std::string& argument, std::ostream& err,
                   const std::function<int(const std::string& directory, const DatabaseImage& image)>& look) {
    ToolDirectory dir;
    int exitCode = 0;
    if (!claimToolDirectory(fs, argument, err, dir, exitCode)) return exitCode;
    try {
        // Mid-rotation the files are part old, part new: a report on them would mislead.
        // Only the program finishes the rotation; the tools stay read-only.
        if (const std::string why = interruptedRotationLine(fs, dir.path, ".  Nothing was read."); !why.empty()) {
            err << "vellumcraft: " << why << '\n';
            return kToolProblem;
        }
        const DatabaseImage image = readDatabaseImage(fs, dir.path);
        if (!image.names.present) {
            err << "vellumcraft: " << dir.path << " holds no NAME2.DAT\n";
            return kToolCannotRun;
        }
        // Called inside the try, so a FileError from look also ends as a line on err and
        // kToolCannotRun.
        return look(dir.path, image);
    } catch (const FileError& error) {
        reportToolError(err, error);
        return kToolCannotRun;
    }
}

}  // namespace vc

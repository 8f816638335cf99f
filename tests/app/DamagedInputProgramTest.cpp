// Whole runs on input that cannot be worked on safely and on storage that fails under the
// run: header counts the file does not bear out, a FIFO or a directory in a file's place,
// lookups that fail, a read-only or full disk, a close or a rename that fails, an .OLD that
// is a directory. Each ends with exit 1, says why, and leaves the .DAT files as they were;
// counts the file does bear out let the run go on. Every run is made in a forked child that
// an alarm ends, so that an open that blocks fails its case instead of stalling the suite.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/FaultFileSystem.h"
#include "tests/support/ForkedChild.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/RewriteRig.h"

namespace vc::test {
namespace {

namespace fsys = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const char* const kDatFiles[] = {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT"};

// Four names, three individuals (the last one deleted) and two marriages.
void writeBase(const TempDir& dir) {
    writeDatabase(dir, {"Name", "SMITH", "JONES", "BROWN"},
                  {IndividualSpec{{{0, 2}, {2, 3}}, false, {}}, IndividualSpec{{{0, 3}}, false, {}},
                   IndividualSpec{{{0, 4}}, true, {}}},
                  {MarriageSpec{{{10, 2}}, false, {}}, MarriageSpec{{{10, 4}}, false, {}}});
}

// The file with countText in header bytes 1 to 10, blank-padded; the rest as it was.
Bytes withCount(Bytes file, const std::string& countText) {
    for (std::size_t i = 0; i < 10; ++i)
        file[1 + i] = i < countText.size() ? static_cast<std::uint8_t>(countText[i]) : ' ';
    return file;
}

// The file with a last record of `bytes` bytes, cut short.
Bytes withPartialRecord(Bytes file, std::size_t bytes) {
    file.insert(file.end(), bytes, 0);
    return file;
}

// INDIV2.DAT of the base database, or MARR2.DAT, with another header count.
std::function<void(const TempDir&)> counting(const std::string& name, const std::string& countText) {
    return [=](const TempDir& dir) { dir.write(name, withCount(dir.read(name), countText)); };
}

std::function<void(const TempDir&)> fifoAs(const std::string& name) {
    return [=](const TempDir& dir) {
        fsys::remove(dir.path() / name);
        if (::mkfifo(dir.file(name).c_str(), 0644) != 0) throw std::runtime_error(std::strerror(errno));
    };
}

std::function<void(const TempDir&)> directoryAs(const std::string& name) {
    return [=](const TempDir& dir) {
        fsys::remove(dir.path() / name);
        fsys::create_directory(dir.path() / name);
    };
}

std::function<void(const TempDir&)> permissionsOfTheDirectory(fsys::perms perms) {
    return [=](const TempDir& dir) { fsys::permissions(dir.path(), perms); };
}

// What a directory holds: the bytes of each regular file, and the kind of anything else, so
// that a FIFO is never opened and a link never followed here.
using Listing = std::map<std::string, std::string>;

Listing listingOf(const TempDir& dir) {
    Listing listing;
    for (const auto& entry : fsys::directory_iterator(dir.path())) {
        const std::string name = entry.path().filename().string();
        const fsys::file_status status = entry.symlink_status();
        if (fsys::is_regular_file(status)) {
            const Bytes bytes = dir.read(name);
            listing[name] = std::string(bytes.begin(), bytes.end());
        } else if (fsys::is_symlink(status)) {
            listing[name] = "(a link to " + fsys::read_symlink(entry.path()).string() + ")";
        } else {
            listing[name] = fsys::is_fifo(status)        ? "(a FIFO)"
                            : fsys::is_directory(status) ? "(a directory)"
                                                         : "(special)";
        }
    }
    return listing;
}

enum class Kept {
    Everything,  // nothing in the directory written, created or removed
    DatFiles,    // NAME2.DAT, INDIV2.DAT and MARR2.DAT as they were
    Rewritten,   // the run went on to the end
};

// A failure injected at an operation of a kind on one file of the data directory.
struct Injection {
    FileOp op = FileOp::Open;
    const char* file = nullptr;    // nullptr: nothing is injected
    const char* reason = nullptr;  // nullptr: the injected I/O error
    bool fromThenOn = false;       // and every later one of that kind, as on a disk that stays full
    int occurrence = 1;            // which operation of that kind on that file
};

struct DamageCase {
    const char* what;
    std::function<void(const TempDir&)> damage = {};  // applied to the base database
    Injection injection = {};
    bool needsPermissions = false;  // relies on permission bits, which root passes
    int exitCode = 1;
    // On the screen, and in the end message or the file error. "{dir}" stands for the data
    // directory as the disk spells it, as every message names it (the program's own path of
    // it is in capitals, as the lookups, opens and renames are asked for).
    std::vector<std::string> shown = {};
    std::string reported = {};
    Kept kept = Kept::Everything;
    std::vector<std::string> absent = {};                      // files not there afterwards
    std::function<std::string(const TempDir&)> after = {};  // a further check; empty when fine
    std::vector<int> noticeKeys = {};  // the answers to the notices of the loading phase
};

const std::string kDamaged = "The header is damaged, so the file cannot be rewritten safely.";
const std::string kFinished = "ZORBIK has finished.";
const std::string kPressF1 = "Press F1 to go on, any other key to stop with nothing changed.";
const std::string kBeyondMarriage = "The header of MARR2.DAT counts 1 record, but the file holds";
const std::string kBeyondIndividuals = "The header of INDIV2.DAT counts 1 record, but the file holds";

// A header refused in the loading phase; line is what the first two lines of the screen say
// (broken after the comma, to fit the 80 columns), and the end message.
DamageCase damagedHeader(const char* what, std::function<void(const TempDir&)> damage, const std::string& line) {
    const std::size_t cut = line.find(", but ");
    return {.what = what,
            .damage = std::move(damage),
            .shown = {line.substr(0, cut + 1), line.substr(cut + 2), kDamaged},
            .reported = line};
}

const DamageCase kCases[] = {
    // Header counts the file does not bear out.
    damagedHeader("INDIV2.DAT count of blanks over records", counting("INDIV2.DAT", ""),
                  "The header of INDIV2.DAT holds no record count, but the file holds 3 records."),
    damagedHeader(
        "MARR2.DAT count of letters over a record",
        [](const TempDir& dir) { dir.write("MARR2.DAT", withCount(marriageFile({MarriageSpec{}}), "none")); },
        "The header of MARR2.DAT holds no record count, but the file holds 1 record."),
    damagedHeader("INDIV2.DAT counts more than it holds", counting("INDIV2.DAT", "5"),
                  "The header of INDIV2.DAT counts 5 records, but the file holds 3 records."),
    damagedHeader("INDIV2.DAT counts one more than it holds with a last record cut short",
                  [](const TempDir& dir) {
                      dir.write("INDIV2.DAT", withPartialRecord(withCount(dir.read("INDIV2.DAT"), "5"), 40));
                  },
                  "The header of INDIV2.DAT counts 5 records, but the file holds 4 records."),
    damagedHeader("MARR2.DAT counts 2147483647 over 40 records",
                  [](const TempDir& dir) {
                      dir.write("MARR2.DAT", withCount(marriageFile(std::vector<MarriageSpec>(40)), "2147483647"));
                  },
                  "The header of MARR2.DAT counts 2,147,483,647 records, but the file holds 40 records."),
    damagedHeader("INDIV2.DAT count beyond 32 bits", counting("INDIV2.DAT", "9999999999"),
                  "The header of INDIV2.DAT counts 9999999999 records, but the file holds 3 records."),

    // Counts the file bears out: the run goes on.
    {.what = "INDIV2.DAT missing",
     .damage = [](const TempDir& dir) { fsys::remove(dir.path() / "INDIV2.DAT"); },
     .exitCode = 0,
     .shown = {kFinished},
     .kept = Kept::Rewritten,
     .after = [](const TempDir& dir) -> std::string {
         return dir.exists("INDIV2.OLD") && dir.read("INDIV2.OLD").empty() ? "" : "INDIV2.DAT was not created empty";
     }},
    {.what = "MARR2.DAT empty",
     .damage = [](const TempDir& dir) { dir.write("MARR2.DAT", {}); },
     .exitCode = 0,
     .shown = {kFinished},
     .kept = Kept::Rewritten},
    {.what = "INDIV2.DAT counts its last record cut short",
     .damage = [](const TempDir& dir) {
         dir.write("INDIV2.DAT", withPartialRecord(withCount(dir.read("INDIV2.DAT"), "4"), 40));
     },
     .exitCode = 0,
     .shown = {kFinished},
     .kept = Kept::Rewritten,
     .after = [](const TempDir& dir) -> std::string {
         return dir.read("INDIV2.DAT").size() == 5u * 92 ? "" : "the new INDIV2.DAT does not hold the four individuals";
     }},

    // Whole records beyond a header's count: a notice before anything is written; F1 goes on
    // without them, any other key stops with nothing changed.
    {.what = "MARR2.DAT counts fewer than it holds, F1",
     .damage = counting("MARR2.DAT", "1"),
     .exitCode = 0,
     .shown = {kFinished, "1 record beyond the count of MARR2.DAT was left behind in MARR2.OLD."},
     .kept = Kept::Rewritten,
     .after = [](const TempDir& dir) -> std::string {
         if (dir.read("MARR2.DAT").size() != 2u * 28) return "the marriage beyond the count was not left out";
         return dir.read("MARR2.OLD").size() == 3u * 28 ? "" : "MARR2.OLD does not hold the marriage beyond the count";
     },
     .noticeKeys = {keys::F1}},
    {.what = "MARR2.DAT counts fewer than it holds, a click passed over, then F1",
     .damage = counting("MARR2.DAT", "1"),
     .exitCode = 0,
     .shown = {kFinished, "1 record beyond the count of MARR2.DAT was left behind in MARR2.OLD."},
     .kept = Kept::Rewritten,
     .noticeKeys = {keys::MouseClick, keys::F1}},
    {.what = "MARR2.DAT counts fewer than it holds, another key",
     .damage = counting("MARR2.DAT", "1"),
     .exitCode = 0,
     .shown = {kBeyondMarriage, kPressF1},
     .kept = Kept::Everything,
     .noticeKeys = {keys::Esc}},
    {.what = "INDIV2.DAT counts fewer than it holds, F1",
     .damage = counting("INDIV2.DAT", "1"),
     .exitCode = 0,
     .shown = {kFinished, "2 records beyond the count of INDIV2.DAT were left behind in INDIV2.OLD."},
     .kept = Kept::Rewritten,
     .after = [](const TempDir& dir) -> std::string {
         return dir.read("INDIV2.DAT").size() == 2u * 92 ? "" : "the individuals beyond the count were not left out";
     },
     .noticeKeys = {keys::F1}},
    {.what = "INDIV2.DAT counts fewer than it holds, a letter",
     .damage = counting("INDIV2.DAT", "1"),
     .exitCode = 0,
     .shown = {kBeyondIndividuals, "new INDIV2.DAT will not hold them: they stay in INDIV2.OLD until the next run",
               kPressF1},
     .kept = Kept::Everything,
     .noticeKeys = {'y'}},
    {.what = "NAME2.DAT counts fewer names than it holds, F1",
     .damage = counting("NAME2.DAT", "3"),
     .exitCode = 0,
     .shown = {kFinished, "1 record beyond the count of NAME2.DAT was left behind in NAME2.OLD."},
     .kept = Kept::Rewritten,
     .after = [](const TempDir& dir) -> std::string {
         return dir.read("NAME2.OLD").size() == 5u * 21 ? "" : "NAME2.OLD does not hold the name beyond the count";
     },
     .noticeKeys = {keys::F1}},
    {.what = "NAME2.DAT counts fewer names than it holds, another key",
     .damage = counting("NAME2.DAT", "2"),
     .exitCode = 0,
     .shown = {"The header of NAME2.DAT counts 2 records, but the file holds",
               "new NAME2.DAT will not hold them: they stay in NAME2.OLD until the next run", kPressF1},
     .kept = Kept::Everything,
     .noticeKeys = {keys::Esc}},
    {.what = "all three count fewer than they hold, F1 three times",
     .damage =
         [](const TempDir& dir) {
             counting("NAME2.DAT", "3")(dir);
             counting("INDIV2.DAT", "0")(dir);
             counting("MARR2.DAT", "1")(dir);
         },
     .exitCode = 0,
     .shown = {kFinished, "1 record beyond the count of NAME2.DAT was left behind in NAME2.OLD.",
               "3 records beyond the count of INDIV2.DAT were left behind in INDIV2.OLD."},
     .kept = Kept::Rewritten,
     .noticeKeys = {keys::F1, keys::F1, keys::F1}},
    {.what = "both count fewer than they hold, F1 twice",
     .damage =
         [](const TempDir& dir) {
             counting("INDIV2.DAT", "0")(dir);
             counting("MARR2.DAT", "1")(dir);
         },
     .exitCode = 0,
     .shown = {kFinished, "3 records beyond the count of INDIV2.DAT were left behind in INDIV2.OLD.",
               "1 record beyond the count of MARR2.DAT was left behind in MARR2.OLD."},
     .kept = Kept::Rewritten,
     .noticeKeys = {keys::F1, keys::F1}},
    {.what = "both count fewer than they hold, F1 then another key",
     .damage =
         [](const TempDir& dir) {
             counting("INDIV2.DAT", "0")(dir);
             counting("MARR2.DAT", "1")(dir);
         },
     .exitCode = 0,
     .shown = {kBeyondMarriage},
     .kept = Kept::Everything,
     .noticeKeys = {keys::F1, keys::Enter}},

    // Files that are not regular files.
    {.what = "NAME2.DAT a FIFO",
     .damage = fifoAs("NAME2.DAT"),
     .shown = {"NAME2.DAT is a FIFO, a device or a socket, not a regular file."},
     .reported = "NAME2.DAT is a FIFO, a device or a socket, not a regular file."},
    {.what = "INDIV2.DAT a FIFO",
     .damage = fifoAs("INDIV2.DAT"),
     .shown = {"INDIV2.DAT is a FIFO, a device or a socket, not a regular file."},
     .reported = "INDIV2.DAT is a FIFO, a device or a socket, not a regular file."},
    {.what = "ZORBIK.PFX a FIFO",
     .damage = fifoAs("ZORBIK.PFX"),
     .shown = {"ZORBIK.PFX is a FIFO, a device or a socket, not a regular file."},
     .reported = "ZORBIK.PFX is a FIFO, a device or a socket, not a regular file."},
    {.what = "ZORBIK.PFX a directory",
     .damage = directoryAs("ZORBIK.PFX"),
     .shown = {"ZORBIK.PFX is a directory, not a regular file."},
     .reported = "ZORBIK.PFX is a directory, not a regular file."},
    {.what = "ZORBIK.DCT a FIFO",
     .damage = fifoAs("ZORBIK.DCT"),
     .shown = {"ZORBIK.DCT is a FIFO, a device or a socket, not a regular file."},
     .reported = "ZORBIK.DCT is a FIFO, a device or a socket, not a regular file."},
    {.what = "ZORBIK.DCT a directory",
     .damage = directoryAs("ZORBIK.DCT"),
     .shown = {"ZORBIK.DCT is a directory, not a regular file."},
     .reported = "ZORBIK.DCT is a directory, not a regular file."},
    {.what = "INDIV2.DAT a directory",
     .damage = directoryAs("INDIV2.DAT"),
     .shown = {"INDIV2.DAT is a directory, not a regular file."},
     .reported = "Data directory {dir}:\nINDIV2.DAT is a directory, not a regular file."},

    // Lookups that fail are failures, never "not there".
    {.what = "the lookup of ZORBIK.PFX fails",
     .injection = {.op = FileOp::Look, .file = "ZORBIK.PFX"},
     .reported = "look up failed on {dir}/ZORBIK.PFX: Input/output error (injected)"},
    {.what = "the lookup of ZORBIK.DCT fails",
     .injection = {.op = FileOp::Look, .file = "ZORBIK.DCT"},
     .reported = "look up failed on {dir}/ZORBIK.DCT: Input/output error (injected)"},
    {.what = "the start-up check's lookup of NAME2.DAT fails",
     .injection = {.op = FileOp::Look, .file = "NAME2.DAT"},
     .reported = "look up failed on {dir}/NAME2.DAT: Input/output error (injected)"},
    {.what = "the settings' lookup of NAME2.DAT fails",
     .injection = {.op = FileOp::Look, .file = "NAME2.DAT", .occurrence = 2},
     .reported = "look up failed on {dir}/NAME2.DAT: Input/output error (injected)"},
    {.what = "ZORBIK.DCT a loop of links",
     .damage = [](const TempDir& dir) { fsys::create_symlink("ZORBIK.DCT", dir.path() / "ZORBIK.DCT"); },
     .reported = "look up failed on {dir}/ZORBIK.DCT: Too many levels of symbolic links"},
    {.what = "the data directory cannot be read",
     .damage = permissionsOfTheDirectory(fsys::perms::owner_write | fsys::perms::owner_exec),
     .needsPermissions = true,
     .reported = "failed on {dir}: Permission denied"},

    // A read-only or full disk under the rewrite.
    {.what = "a read-only file system refuses INDIV2.NEW",
     .injection = {.op = FileOp::Open, .file = "INDIV2.NEW", .reason = "Read-only file system"},
     .reported = "open failed on {dir}/INDIV2.NEW: Read-only file system",
     .kept = Kept::DatFiles,
     .absent = {"ROTATION.LST"}},
    {.what = "the disk is full when INDIV2.NEW is written",
     .injection = {.op = FileOp::Write, .file = "INDIV2.NEW", .reason = "No space left on device", .fromThenOn = true},
     .reported = "write failed on {dir}/INDIV2.NEW: No space left on device",
     .kept = Kept::DatFiles,
     .absent = {"ROTATION.LST"}},
    {.what = "a data directory without write permission",
     .damage = permissionsOfTheDirectory(fsys::perms::owner_read | fsys::perms::owner_exec | fsys::perms::group_read |
                                         fsys::perms::group_exec | fsys::perms::others_read | fsys::perms::others_exec),
     .needsPermissions = true,
     .reported = "open failed on {dir}/CHANGES.LST: Permission denied"},

    // The checked close and the rotation.
    {.what = "the close of INDIV2.NEW fails",
     .injection = {.op = FileOp::Close, .file = "INDIV2.NEW"},
     .reported = "close failed on {dir}/INDIV2.NEW: Input/output error (injected)",
     .kept = Kept::DatFiles,
     .absent = {"ROTATION.LST"}},
    {.what = "INDIV2.OLD a directory",
     .damage = directoryAs("INDIV2.OLD"),
     .shown = {"INDIV2.OLD is a directory, not a regular file."},
     .reported = "INDIV2.OLD is a directory, not a regular file."},
    {.what = "MARR2.NEW a FIFO",
     .damage = fifoAs("MARR2.NEW"),
     .shown = {"MARR2.NEW is a FIFO, a device or a socket, not a regular file."},
     .reported = "MARR2.NEW is a FIFO, a device or a socket, not a regular file."},
    {.what = "CHANGES.LST a directory",
     .damage = directoryAs("CHANGES.LST"),
     .shown = {"CHANGES.LST is a directory, not a regular file."},
     .reported = "CHANGES.LST is a directory, not a regular file."},
    {.what = "the close of the data directory fails after its sync",
     .injection = {.op = FileOp::Close, .file = ""},
     .reported = "close failed on {dir}: Input/output error (injected)",
     .kept = Kept::DatFiles},
    {.what = "the rename of NAME2.DAT fails",
     .injection = {.op = FileOp::Rename, .file = "NAME2.DAT"},
     .reported = "rename of NAME2.DAT to NAME2.OLD failed in {dir}: Input/output error (injected)",
     .kept = Kept::DatFiles},
};

// F1 on the warning screen, Esc in the rules menu, the case's answers to the notices of the
// loading phase, Esc in the name list.
void scriptRun(VirtualConsole& console, const DamageCase& c) {
    console.keys({keys::F1, keys::Esc});
    console.keys(c.noticeKeys);
    console.key(keys::Esc);
}

std::string replaced(std::string text, const std::string& what, const std::string& with) {
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

// The number of the operation of the injection's kind that falls on its file for the
// injection's occurrence, found by failing each one in turn on a fresh copy of the case's
// directory; 0 when there is none.
int operationOnFile(const DamageCase& c) {
    const std::string file = std::string("/") + c.injection.file;
    int seen = 0;
    for (int k = 1; k <= 1000; ++k) {
        TempDir scratch;
        writeBase(scratch);
        if (c.damage) c.damage(scratch);
        PosixFileSystem posix;
        FaultFileSystem faulty(posix);
        faulty.failAt(c.injection.op, k);
        VirtualConsole console;
        scriptRun(console, c);
        runProgramInProcess(console, faulty, scratch.dir());
        const std::string& failed = faulty.injected();
        if (failed.empty()) return 0;
        const bool onFile =
            failed.size() >= file.size() && failed.compare(failed.size() - file.size(), file.size(), file) == 0;
        if (onFile && ++seen == c.injection.occurrence) return k;
    }
    return 0;
}

// How a run ended, carried from the child: the exit code, the end message or file error, and
// the screen as one text, its rows joined, so that a line the screen wraps is still found.
struct RunEnd {
    int exitCode = -1;
    bool scriptRanDry = false;
    std::string reported;
    std::string screen;
    std::string dump;  // the screen as rows, for messages
};

std::string field(const std::string& text) { return std::to_string(text.size()) + ":" + text; }

std::string encode(const RunEnd& end) {
    return field(std::to_string(end.exitCode)) + field(end.scriptRanDry ? "1" : "0") + field(end.reported) +
           field(end.screen) + field(end.dump);
}

RunEnd decode(const std::string& text) {
    std::vector<std::string> fields;
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t colon = text.find(':', at);
        if (colon == std::string::npos) break;
        const std::size_t length = std::stoul(text.substr(at, colon - at));
        fields.push_back(text.substr(colon + 1, length));
        at = colon + 1 + length;
    }
    RunEnd end;
    if (fields.size() != 5) {
        end.dump = text;
        return end;
    }
    end.exitCode = std::stoi(fields[0]);
    end.scriptRanDry = fields[1] == "1";
    end.reported = fields[2];
    end.screen = fields[3];
    end.dump = fields[4];
    return end;
}

// The run of a case on dir, in the child.
std::string runCase(const DamageCase& c, const TempDir& dir) {
    PosixFileSystem posix;
    FaultFileSystem faulty(posix);
    FileSystem* fs = &posix;
    if (c.injection.file) {
        const int k = operationOnFile(c);
        if (k == 0) return std::string("no ") + fileOpName(c.injection.op) + " on " + c.injection.file + " in the run";
        faulty.failAt(c.injection.op, k, c.injection.fromThenOn);
        if (c.injection.reason) faulty.setReason(c.injection.reason);
        fs = &faulty;
    }
    VirtualConsole console;
    scriptRun(console, c);
    const ProgramResult result = runProgramInProcess(console, *fs, dir.dir());
    RunEnd end;
    end.exitCode = result.exitCode;
    end.scriptRanDry = result.scriptRanDry;
    end.reported = result.message + result.fileError;
    for (int row = 1; row <= console.rows(); ++row) end.screen += console.rowText(row);
    end.dump = console.dump();
    return encode(end);
}

void PrintTo(const DamageCase& c, std::ostream* out) { *out << c.what; }

// The text with every run of blanks made one blank: a line the screen breaks still matches.
std::string blanksFolded(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' || out.empty() || out.back() != ' ') out.push_back(c);
    return out;
}

class DamagedInput : public testing::TestWithParam<DamageCase> {};

TEST_P(DamagedInput, EndsAsItMustAndKeepsTheDatabase) {
    const DamageCase& c = GetParam();
    if (c.needsPermissions && ::geteuid() == 0)
        GTEST_SKIP() << "root passes permission checks; the injected lookup and open failures cover this case";
    TempDir dir;
    writeBase(dir);
    // Permissions change no file, and a directory without them cannot be listed here.
    if (c.damage && !c.needsPermissions) c.damage(dir);
    const Listing before = listingOf(dir);
    if (c.needsPermissions) c.damage(dir);

    const ChildRun child = runInChild([&] { return runCase(c, dir); });
    fsys::permissions(dir.path(), fsys::perms::owner_all, fsys::perm_options::add);
    ASSERT_TRUE(child.returned) << child.describe();
    const RunEnd end = decode(child.output);

    EXPECT_FALSE(end.scriptRanDry) << end.dump;
    EXPECT_EQ(end.exitCode, c.exitCode) << end.reported << "\n" << end.dump;
    for (const std::string& text : c.shown)
        EXPECT_NE(end.screen.find(text), std::string::npos) << text << "\n" << end.dump;
    const std::string reported = replaced(c.reported, "{dir}", dir.path().string());
    if (reported.empty()) {
        EXPECT_EQ(end.reported, "") << "a run that goes on reports no failure";
    } else {
        EXPECT_NE(end.reported.find(reported), std::string::npos)
            << "expected: " << reported << "\nreported: " << end.reported;
        // The reason stands on the last screen too, whatever becomes of standard error.
        if (reported.find('\n') == std::string::npos) {
            EXPECT_NE(blanksFolded(end.screen).find(blanksFolded(reported)), std::string::npos)
                << reported << "\n" << end.dump;
        }
    }

    const Listing after = listingOf(dir);
    switch (c.kept) {
        case Kept::Everything:
            EXPECT_EQ(after, before) << "the directory is left as it was";
            break;
        case Kept::DatFiles:
            for (const char* name : kDatFiles)
                EXPECT_EQ(after.count(name) ? after.at(name) : "", before.count(name) ? before.at(name) : "") << name;
            break;
        case Kept::Rewritten:
            break;
    }
    for (const std::string& name : c.absent) EXPECT_FALSE(after.count(name)) << name << " is left behind";
    if (c.after) {
        EXPECT_EQ(c.after(dir), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedInput, testing::ValuesIn(kCases),
                         [](const auto& p) { return testName(p.param.what); });

}  // namespace
}  // namespace vc::test

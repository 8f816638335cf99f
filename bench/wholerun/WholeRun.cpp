// vellumcraft_whole_run: a whole run without edits of the real program on databases of
// 2,000, 8,500 and 32,767 names (the largest), on a pseudo-terminal, timed phase by phase as
// its status texts reach the terminal, side by side with the plain-array reference of the
// same work (whose files must equal the program's byte for byte) and the I/O floor on the
// same file system; then the shell tools and F3 on the same database, and every mode's peak
// memory.
//
//   vellumcraft_whole_run [--binary PATH] [--dir DIR] [--runs N] [--names N] [--terminal-log PATH]
//   vellumcraft_whole_run --make-database DIR [--names N]   only writes the database into DIR
//   vellumcraft_whole_run --reference DIR         only runs the reference on DIR's database
//
// The program is the vellumcraft beside this one unless --binary says otherwise. With the
// terminal-log library (built with the tests) one more, untimed run counts the write calls.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/wholerun/IoFloor.h"
#include "bench/wholerun/LargeDatabase.h"
#include "bench/wholerun/Reference.h"
#include "bench/wholerun/ToolTimes.h"
#include "tests/support/PtyProgram.h"
#include "tests/support/TerminalLog.h"
#include "tests/support/TerminalModel.h"

namespace {

using namespace vc::bench;
using vc::test::Clock;
using vc::test::PtyProgram;
using vc::test::TerminalLogRecord;
namespace fs = std::filesystem;

struct Phase {
    const char* statusText;
    const char* label;
};

// The announcements of a run without edits, in order; the first four before the browser.
constexpr Phase kPhases[] = {
    {"Gathering information", "1 loading the names"},
    {"Search each individual and count the names", "2 census of INDIV2.DAT"},
    {"Search the marriages and count the names", "3 census of MARR2.DAT"},
    {"Alphabetizing the names", "4-6 alphabetizing, ZORBIK.DCT, the first page"},
    {"Re-ordering the names", "8 re-ordering"},
    {"Establishing the new order of names", "9 the new numbers"},
    {"Establishing the new INDIV2.DAT", "10 INDIV2.NEW (the program syncs it in 14)"},
    {"Establishing the new MARR2.DAT", "11 MARR2.NEW (the program syncs it in 14)"},
    {"Clearing names no longer required", "12 clearing unused names"},
    {"Alphabetizing the names", "13 alphabetizing the kept names"},
    {"Developing new left and right links", "13 the new links"},
    {"Writing the new NAME2.DAT file", "14 NAME2.NEW, the syncs and the rotation"},
};
constexpr std::size_t kPhaseCount = std::size(kPhases);
constexpr std::size_t kFirstAfterBrowser = 4;
// Each phase has the reference's step of the same work in the same place.
static_assert(kPhaseCount == kRefStepCount);

const char* const kF1 = "\x1bOP";
const char* const kPageDown = "\x1b[6~";
const char* const kEsc = "\x1b";
// A lone Esc reaches the program only once its wait for the rest of a key is over: the timed
// runs set no wait (every other key goes in one write, so none is cut short), and the whole
// run is its two stretches as they are, the work after the Esc included.
const char* const kNoEscWait = "ESCDELAY=0";

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct RunTimes {
    double startToWarning = 0;
    double loadingToBrowser = 0;  // Proceed pressed to the first page shown
    double escToReport = 0;       // Esc pressed to the closing report shown
    double escToStatus = 0;       // of which: Esc pressed to the first status text after it
    double browserKey = 0;        // PgDn to the next page shown
    std::size_t runBytes = 0;
    double cpuMs = 0;             // the program's processor time, start to end
    double peakMb = 0;            // its peak resident memory
    std::optional<double> phase[kPhaseCount];  // from its status text to the next one shown
    std::optional<double> firstPhaseAfterProceed;
    int statusTextsShown = 0;
    int exitCode = -1;
    double workMs() const { return loadingToBrowser + escToReport; }
};

// What the terminal-log library recorded of a run.
struct WriteCounts {
    std::size_t runWrites = 0, runBytes = 0;    // the whole run
    std::size_t pageWrites = 0, pageBytes = 0;  // the page PgDn brought
};

WriteCounts countWrites(const std::string& logPath) {
    const std::vector<TerminalLogRecord> log = vc::test::readTerminalLog(logPath);
    WriteCounts counts;
    for (const TerminalLogRecord& record : log)
        if (record.kind == TerminalLogRecord::Kind::Write) {
            ++counts.runWrites;
            counts.runBytes += record.bytes.size();
        }
    for (const std::string& write : vc::test::writesAfterKey(log, kPageDown)) {
        ++counts.pageWrites;
        counts.pageBytes += write.size();
    }
    return counts;
}

// Notes when the status window (row 22) first shows each status text of a stretch of the
// run; a text that was never on the screen is not noted.
struct PhaseWatch {
    std::size_t next = 0, end = 0;
    std::optional<Clock::time_point> shown[kPhaseCount];
    void look(const vc::test::TerminalModel& screen, Clock::time_point at) {
        const std::string status = screen.row(22);
        for (std::size_t k = next; k < end; ++k)
            if (status.find(kPhases[k].statusText) != std::string::npos) {
                shown[k] = at;
                next = k + 1;
                return;
            }
    }
};

// The program's peak memory as its own status tells it, read once for each piece of output
// (the output's callback comes before every escape sequence of a piece, and a read of
// /proc for each would hold up the reading of the next piece, and so its time). The peak
// only grows, and the last piece comes before the end, when the status is gone.
struct PeakWatch {
    std::optional<Clock::time_point> lastRead;
    double mb = 0;
    void look(const PtyProgram& program, Clock::time_point at) {
        if (lastRead == at) return;
        lastRead = at;
        mb = std::max(mb, static_cast<double>(program.peakKb()) / 1024.0);
    }
};

RunTimes timeRun(const std::string& binary, const std::string& dir, const std::string& logPath = {},
                 const std::string& shim = {}) {
    std::vector<std::string> environment = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8",
                                            kNoEscWait};
    if (!shim.empty()) {
        environment.push_back("LD_PRELOAD=" + shim);
        environment.push_back("VC_TEST_TERMINAL_LOG=" + logPath);
    }
    PtyProgram program({binary, dir}, environment);
    PhaseWatch watch;
    PeakWatch peak;
    RunTimes times;
    program.onChunk = [&](const vc::test::TerminalModel& screen, Clock::time_point at) {
        watch.look(screen, at);
        peak.look(program, at);
    };

    times.startToWarning = ms(program.waitFor("Push the F1 key") - program.started());
    program.waitQuiet(std::chrono::milliseconds(20));
    program.send(kF1);
    program.waitFor("Proceed");
    program.waitQuiet(std::chrono::milliseconds(20));
    watch.end = kFirstAfterBrowser;
    const auto proceed = Clock::now();
    program.send("0");

    program.waitFor("<Esc> to proceed");
    const auto browser = program.waitQuiet(std::chrono::milliseconds(30));
    times.loadingToBrowser = ms(browser - proceed);

    const auto pageDown = Clock::now();
    program.send(kPageDown);
    times.browserKey = ms(program.waitQuiet(std::chrono::milliseconds(50)) - pageDown);

    watch.next = kFirstAfterBrowser;
    watch.end = kPhaseCount;
    const auto esc = Clock::now();
    program.send(kEsc);
    const auto report = program.waitFor("has finished");
    times.escToReport = ms(report - esc);
    times.exitCode = program.waitExit();
    times.runBytes = program.bytesReceived();
    times.cpuMs = program.cpuMs();

    // A phase lasts from its status text to the next one shown (or to the first page, or to
    // the closing report); a text never shown leaves its time with the phase before it.
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        if (!watch.shown[i]) continue;
        ++times.statusTextsShown;
        const std::size_t last = i < kFirstAfterBrowser ? kFirstAfterBrowser : kPhaseCount;
        Clock::time_point until = i < kFirstAfterBrowser ? browser : report;
        for (std::size_t j = i + 1; j < last; ++j)
            if (watch.shown[j]) {
                until = *watch.shown[j];
                break;
            }
        times.phase[i] = ms(until - *watch.shown[i]);
    }
    for (std::size_t i = 0; i < kFirstAfterBrowser; ++i)
        if (watch.shown[i]) {
            times.firstPhaseAfterProceed = ms(*watch.shown[i] - proceed);
            break;
        }
    for (std::size_t i = kFirstAfterBrowser; i < kPhaseCount; ++i)
        if (watch.shown[i]) {
            times.escToStatus = ms(*watch.shown[i] - esc);
            break;
        }
    times.peakMb = peak.mb;
    return times;
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

template <typename Field>
double medianOf(const std::vector<RunTimes>& runs, Field field) {
    std::vector<double> values;
    for (const RunTimes& run : runs) values.push_back(field(run));
    return median(values);
}

std::string besideThisProgram(const char* name) {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string(name) : (self.parent_path() / name).string();
}

void freshDatabase(const std::string& dir, const std::vector<DatabaseFile>& files) {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::create_directories(dir);
    writeDatabase(dir, files);
    ::sync();
}

void printRow(const char* what, double value, const char* unit = "ms") {
    std::printf("| %-52s | %9.1f %s |\n", what, value, unit);
}

std::vector<char> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<char> bytes(static_cast<std::size_t>(fs::file_size(path)));
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size())))
        throw std::runtime_error("cannot read " + path);
    return bytes;
}

// The database the program left against the one the reference left, file by file.
void checkSameFiles(const std::string& programDir, const std::string& referenceDir) {
    for (const char* name : {"NAME2.DAT", "INDIV2.DAT", "MARR2.DAT", "NAME2.OLD", "INDIV2.OLD", "MARR2.OLD"}) {
        const std::vector<char> program = fileBytes(programDir + "/" + name);
        const std::vector<char> reference = fileBytes(referenceDir + "/" + name);
        if (program == reference) continue;
        std::size_t at = 0;
        while (at < program.size() && at < reference.size() && program[at] == reference[at]) ++at;
        throw std::runtime_error(std::string(name) + " of the program differs from the reference's at byte " +
                                 std::to_string(at) + " (sizes " + std::to_string(program.size()) + " and " +
                                 std::to_string(reference.size()) + ")");
    }
}

void printPair(const char* what, double program, std::optional<double> reference) {
    if (reference)
        std::printf("| %-52s | %9.1f ms | %9.1f ms |\n", what, program, *reference);
    else
        std::printf("| %-52s | %9.1f ms | %12s |\n", what, program, "");
}

const char* const kF3 = "\x1bOR";

struct F3Times {
    double ms = 0;      // F3 pressed to the first page of the similar names shown
    double peakMb = 0;  // the session's peak memory, to its end
};

// A session that opens the similar names from the first page, goes back and ends the run.
F3Times timeF3Session(const std::string& binary, const std::string& dir) {
    PtyProgram program({binary, dir}, {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"});
    F3Times times;
    PeakWatch peak;
    program.onChunk = [&](const vc::test::TerminalModel&, Clock::time_point at) { peak.look(program, at); };
    program.waitFor("Push the F1 key");
    program.waitQuiet(std::chrono::milliseconds(20));
    program.send(kF1);
    program.waitFor("Proceed");
    program.waitQuiet(std::chrono::milliseconds(20));
    program.send("0");
    program.waitFor("<Esc> to proceed");
    program.waitQuiet(std::chrono::milliseconds(30));
    const auto f3 = Clock::now();
    program.send(kF3);
    program.waitFor("Similar names");
    times.ms = ms(program.waitQuiet(std::chrono::milliseconds(30)) - f3);
    program.send(kEsc);
    program.waitUntil([](const vc::test::TerminalModel& screen) { return screen.row(22).find("Similar names") == std::string::npos; },
                      "the name list again");
    program.waitQuiet(std::chrono::milliseconds(30));
    program.send(kEsc);
    program.waitFor("has finished");
    if (const int code = program.waitExit(); code != 0)
        throw std::runtime_error("the session with F3 ended with exit code " + std::to_string(code));
    times.peakMb = peak.mb;
    return times;
}

// The tools, once each, on the database a run has left (sound, as the program writes it:
// the check has nothing to report), then the session with F3 on a fresh copy.
struct ToolRound {
    ToolTimes list, check, similar, cat;
    F3Times f3;
};

ToolTimes checkedTool(const std::vector<std::string>& argv) {
    const ToolTimes times = timeTool(argv);
    if (times.exitCode != 0) throw std::runtime_error(argv[0] + " " + argv[1] + " ended with exit code " + std::to_string(times.exitCode));
    return times;
}

ToolRound timeTools(const std::string& binary, const std::string& dir, const std::vector<DatabaseFile>& files) {
    ToolRound round;
    round.cat = checkedTool({"/bin/cat", dir + "/NAME2.DAT", dir + "/INDIV2.DAT", dir + "/MARR2.DAT"});
    round.list = checkedTool({binary, "--list", dir});
    round.check = checkedTool({binary, "--check", dir});
    round.similar = checkedTool({binary, "--similar", dir});
    freshDatabase(dir, files);
    round.f3 = timeF3Session(binary, dir);
    return round;
}

struct Options {
    std::string binary, shim, dir;
    int runs = 5;
    std::vector<int> sizes = {2000, 8500, 32767};
};

// The medians of one size, for the summary of all sizes at the end.
struct SizeSummary {
    int names = 0;
    double work = 0, reference = 0, floor = 0, load = 0;
    double list = 0, check = 0, similar = 0, cat = 0, f3 = 0;
    double peakRun = 0, peakF3 = 0, peakList = 0, peakCheck = 0, peakSimilar = 0;
};

template <typename Field>
double medianOfRounds(const std::vector<ToolRound>& rounds, Field field) {
    std::vector<double> values;
    for (const ToolRound& round : rounds) values.push_back(field(round));
    return median(values);
}

template <typename Field>
double medianOfReferences(const std::vector<ReferenceTimes>& references, Field field) {
    std::vector<double> values;
    for (const ReferenceTimes& r : references) values.push_back(field(r));
    return median(values);
}

void printHeading() {
    std::printf("| %-52s | %12s | %12s |\n|%s|%s|%s|\n", "what", "program", "reference", std::string(54, '-').c_str(),
                std::string(14, '-').c_str(), std::string(14, '-').c_str());
}

void printPhases(const std::vector<RunTimes>& timed, const std::vector<ReferenceTimes>& references) {
    printRow("start to the warning screen", medianOf(timed, [](const RunTimes& r) { return r.startToWarning; }));
    printRow("Proceed to the first status text",
             medianOf(timed, [](const RunTimes& r) { return r.firstPhaseAfterProceed.value_or(0); }));
    for (std::size_t i = 0; i < kPhaseCount; ++i) {
        if (i == kFirstAfterBrowser)
            printRow("Esc (no ESCDELAY) to the next status text",
                     medianOf(timed, [](const RunTimes& r) { return r.escToStatus; }));
        std::vector<double> values;
        for (const RunTimes& r : timed)
            if (r.phase[i]) values.push_back(*r.phase[i]);
        const double reference = medianOfReferences(references, [i](const ReferenceTimes& r) { return r.stepMs[i]; });
        if (values.size() == timed.size())
            printPair(kPhases[i].label, median(values), reference);
        else
            std::printf("| %-52s | %12s | %9.1f ms |\n", kPhases[i].label, "not shown", reference);
    }
}

void printFloor(const std::vector<FloorTimes>& floors, const std::vector<double>& directorySyncs) {
    std::vector<double> totals, syncs;
    for (const FloorTimes& f : floors) totals.push_back(f.totalMs()), syncs.push_back(f.syncMs);
    const double directorySync = median(directorySyncs);
    constexpr int kExtraDirectorySyncs = 13;  // the rotation's, beyond the floor's one
    printRow("I/O floor: 3 reads, 3 writes, 4 fsyncs", median(totals));
    printRow("  of which the fsyncs", median(syncs));
    printRow("one more directory fsync", directorySync);
    printRow("floor with the rotation's 13 further directory fsyncs", median(totals) + kExtraDirectorySyncs * directorySync);
}

void printTools(const std::vector<ToolRound>& rounds, double load) {
    const double cat = medianOfRounds(rounds, [](const ToolRound& r) { return r.cat.ms; });
    printRow("cat of the three files", cat);
    for (const auto& [what, member] : {std::pair{"--list", &ToolRound::list}, std::pair{"--check", &ToolRound::check},
                                       std::pair{"--similar", &ToolRound::similar}}) {
        const auto tool = member;
        const double t = medianOfRounds(rounds, [tool](const ToolRound& r) { return (r.*tool).ms; });
        const double peak = medianOfRounds(rounds, [tool](const ToolRound& r) { return (r.*tool).peakMb; });
        std::printf("| %-52s | %9.1f ms | %5.2fx load |\n", (std::string(what) + ", start to end").c_str(), t, t / load);
        printRow((std::string("  ") + what + ": peak memory").c_str(), peak, "MB");
    }
    printRow("F3 to the first page of the similar names", medianOfRounds(rounds, [](const ToolRound& r) { return r.f3.ms; }));
    printRow("  a session with F3: peak memory", medianOfRounds(rounds, [](const ToolRound& r) { return r.f3.peakMb; }), "MB");
}

// Every run of one size: the program, the reference, the floor and the tools, then its table.
SizeSummary measureSize(const Options& options, int names) {
    const DatabaseSize size = scaledDatabaseSize(names);
    std::printf("\n== %d names, %d individuals, %d marriages, a %d-line ZORBIK.PFX, a %d-line ZORBIK.DCT\n", size.names,
                size.individuals, size.marriages, size.prefixLines, size.dictionaryLines);
    const std::vector<DatabaseFile> files = makeLargeDatabase(size);
    const std::string& dir = options.dir;
    const std::string referenceDir = dir + "-reference";
    std::vector<RunTimes> timed;
    std::vector<ReferenceTimes> references;
    std::vector<FloorTimes> floors;
    std::vector<double> directorySyncs;
    std::vector<ToolRound> rounds;
    for (int run = 0; run < options.runs; ++run) {
        freshDatabase(dir, files);
        freshDatabase(referenceDir, files);
        floors.push_back(timeIoFloor(dir));
        for (int k = 0; k < 3; ++k) directorySyncs.push_back(timeDirectorySync(dir));
        // Taken in turns first, so that neither always finds the other's writes in flight.
        if (run % 2 == 1) references.push_back(runReference(referenceDir));
        timed.push_back(timeRun(options.binary, dir));
        if (run % 2 == 0) references.push_back(runReference(referenceDir));
        if (timed.back().exitCode != 0)
            throw std::runtime_error("the run ended with exit code " + std::to_string(timed.back().exitCode));
        checkSameFiles(dir, referenceDir);
        rounds.push_back(timeTools(options.binary, dir, files));
    }
    std::optional<WriteCounts> counts;
    if (!options.shim.empty()) {
        freshDatabase(dir, files);
        const std::string log = dir + ".log";
        std::remove(log.c_str());
        timeRun(options.binary, dir, log, options.shim);
        counts = countWrites(log);
        std::remove(log.c_str());
    }
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    fs::remove_all(referenceDir, ignored);

    SizeSummary summary;
    summary.names = names;
    summary.work = medianOf(timed, [](const RunTimes& r) { return r.workMs(); });
    summary.reference = medianOfReferences(references, [](const ReferenceTimes& r) { return r.totalMs; });
    summary.floor = median([&] {
        std::vector<double> v;
        for (const FloorTimes& f : floors) v.push_back(f.totalMs());
        return v;
    }());
    summary.load = medianOf(timed, [](const RunTimes& r) { return r.loadingToBrowser; });
    summary.peakRun = medianOf(timed, [](const RunTimes& r) { return r.peakMb; });
    summary.cat = medianOfRounds(rounds, [](const ToolRound& r) { return r.cat.ms; });
    summary.list = medianOfRounds(rounds, [](const ToolRound& r) { return r.list.ms; });
    summary.check = medianOfRounds(rounds, [](const ToolRound& r) { return r.check.ms; });
    summary.similar = medianOfRounds(rounds, [](const ToolRound& r) { return r.similar.ms; });
    summary.f3 = medianOfRounds(rounds, [](const ToolRound& r) { return r.f3.ms; });
    summary.peakF3 = medianOfRounds(rounds, [](const ToolRound& r) { return r.f3.peakMb; });
    summary.peakList = medianOfRounds(rounds, [](const ToolRound& r) { return r.list.peakMb; });
    summary.peakCheck = medianOfRounds(rounds, [](const ToolRound& r) { return r.check.peakMb; });
    summary.peakSimilar = medianOfRounds(rounds, [](const ToolRound& r) { return r.similar.peakMb; });

    std::printf("\n%s, median of %d runs; its files equal the reference's byte for byte\n\n", options.binary.c_str(),
                options.runs);
    printHeading();
    printPhases(timed, references);
    printRow("loading to the browser shown", summary.load);
    printRow("Esc to the closing report", medianOf(timed, [](const RunTimes& r) { return r.escToReport; }));
    printPair("whole run", summary.work, summary.reference);
    printPair("processor time (the program's from start to end)", medianOf(timed, [](const RunTimes& r) { return r.cpuMs; }),
              medianOfReferences(references, [](const ReferenceTimes& r) { return r.cpuMs; }));
    printRow("peak memory of the program", summary.peakRun, "MB");
    printRow("a browser key (PgDn to the page shown)", medianOf(timed, [](const RunTimes& r) { return r.browserKey; }));
    printFloor(floors, directorySyncs);
    printRow("ratio: whole run / reference", summary.work / summary.reference, "x ");
    printRow("ratio: reference / floor", summary.reference / summary.floor, "x ");
    printRow("ratio: whole run / floor", summary.work / summary.floor, "x ");
    std::printf("| %-52s | %9d of %zu |\n", "status texts that reached the terminal", timed.front().statusTextsShown,
                kPhaseCount);
    printRow("bytes to the terminal, whole run", static_cast<double>(timed.front().runBytes) / 1024.0, "KB");
    if (counts) {
        std::printf("| %-52s | %12zu |\n", "write calls to the terminal, whole run", counts->runWrites);
        std::printf("| %-52s | %12zu |\n", "write calls for one browser page", counts->pageWrites);
        std::printf("| %-52s | %12zu |\n", "bytes for one browser page", counts->pageBytes);
    }
    printTools(rounds, summary.load);
    return summary;
}

// One row per size: the run against the reference, the tools against the program's own
// load to the first page, and every mode's peak memory.
void printSummary(const std::vector<SizeSummary>& sizes) {
    std::printf("\n| names | run | reference | run/ref | load | --list | --check | --similar | F3 |"
                " peak MB: run, F3, --list, --check, --similar |\n"
                "|---|---|---|---|---|---|---|---|---|---|\n");
    for (const SizeSummary& s : sizes)
        std::printf("| %d | %.1f ms | %.1f ms | %.2fx | %.1f ms | %.1f ms (%.2fx) | %.1f ms (%.2fx) | %.1f ms (%.2fx) |"
                    " %.1f ms | %.1f, %.1f, %.1f, %.1f, %.1f |\n",
                    s.names, s.work, s.reference, s.work / s.reference, s.load, s.list, s.list / s.load, s.check,
                    s.check / s.load, s.similar, s.similar / s.load, s.f3, s.peakRun, s.peakF3, s.peakList,
                    s.peakCheck, s.peakSimilar);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    options.binary = besideThisProgram("vellumcraft");
    options.shim = besideThisProgram("libvellumcraft_terminal_log.so");
    options.dir = (fs::temp_directory_path() / ("vellumcraft-whole-run-" + std::to_string(::getpid()))).string();
    if ((argc == 3 || (argc == 5 && std::string(argv[3]) == "--names")) && std::string(argv[1]) == "--make-database") {
        freshDatabase(argv[2], makeLargeDatabase(argc == 5 ? scaledDatabaseSize(std::atoi(argv[4])) : DatabaseSize{}));
        return 0;
    }
    if (argc == 3 && std::string(argv[1]) == "--reference") {
        // For a profile of the reference alone: it rewrites the database in the directory.
        const ReferenceTimes times = runReference(argv[2]);
        for (std::size_t i = 0; i < kPhaseCount; ++i) printRow(kPhases[i].label, times.stepMs[i]);
        printRow("the whole reference", times.totalMs);
        return 0;
    }
    for (int i = 1; i + 1 < argc; i += 2) {
        std::string option = argv[i];
        if (option == "--binary") options.binary = argv[i + 1];
        else if (option == "--dir") options.dir = argv[i + 1];
        else if (option == "--runs") options.runs = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--terminal-log") options.shim = argv[i + 1];
        else if (option == "--names") options.sizes = {std::clamp(std::atoi(argv[i + 1]), 2, 32767)};
        else {
            std::fprintf(stderr, "usage: %s [--binary PATH] [--dir DIR] [--runs N] [--names N] [--terminal-log PATH]\n",
                         argv[0]);
            return 2;
        }
    }
    if (!fs::exists(options.shim)) options.shim.clear();

    try {
        std::vector<SizeSummary> summaries;
        for (int names : options.sizes) summaries.push_back(measureSize(options, names));
        printSummary(summaries);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellumcraft_whole_run: %s\n", error.what());
        return 1;
    }
    return 0;
}

// vellumcraft_whole_run: a whole run without edits of the real program on the largest
// database, on a pseudo-terminal, timed phase by phase as its status texts reach the
// terminal, side by side with the plain-array reference of the same work (whose files must
// equal the program's byte for byte) and the I/O floor on the same file system.
//
//   vellumcraft_whole_run [--binary PATH] [--dir DIR] [--runs N] [--terminal-log PATH]
//   vellumcraft_whole_run --make-database DIR     only writes the database into DIR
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
    {"Establishing the new INDIV2.DAT", "10 INDIV2.NEW"},
    {"Establishing the new MARR2.DAT", "11 MARR2.NEW"},
    {"Clearing names no longer required", "12 clearing unused names"},
    {"Alphabetizing the names", "13 alphabetizing the kept names"},
    {"Developing new left and right links", "13 the new links"},
    {"Writing the new NAME2.DAT file", "14 NAME2.NEW and the rotation"},
};
constexpr std::size_t kPhaseCount = std::size(kPhases);
constexpr std::size_t kFirstAfterBrowser = 4;
// Each phase has the reference's step of the same work in the same place.
static_assert(kPhaseCount == kRefStepCount);

const char* const kF1 = "\x1bOP";
const char* const kPageDown = "\x1b[6~";
const char* const kEsc = "\x1b";

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct RunTimes {
    double startToWarning = 0;
    double loadingToBrowser = 0;  // Proceed pressed to the first page shown
    double escToReport = 0;       // Esc pressed to the closing report shown
    double escWait = 0;           // of which: Esc pressed to the first status text after it
    double browserKey = 0;        // PgDn to the next page shown
    std::size_t runBytes = 0;
    double cpuMs = 0;             // the program's processor time, start to end
    double peakMb = 0;            // its peak resident memory
    std::optional<double> phase[kPhaseCount];  // from its status text to the next one shown
    std::optional<double> firstPhaseAfterProceed;
    int statusTextsShown = 0;
    int exitCode = -1;
    double workMs() const { return loadingToBrowser + escToReport - escWait; }
    double wholeMs() const { return loadingToBrowser + escToReport; }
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

RunTimes timeRun(const std::string& binary, const std::string& dir, const std::string& logPath = {},
                 const std::string& shim = {}) {
    std::vector<std::string> environment = {"TERM=xterm-256color", "LANG=C.UTF-8", "LC_ALL=C.UTF-8"};
    if (!shim.empty()) {
        environment.push_back("LD_PRELOAD=" + shim);
        environment.push_back("VC_TEST_TERMINAL_LOG=" + logPath);
    }
    PtyProgram program({binary, dir}, environment);
    PhaseWatch watch;
    RunTimes times;
    // The peak as the program's own status tells it, looked at whenever it has drawn: once it
    // has ended the status is gone.
    program.onChunk = [&](const vc::test::TerminalModel& screen, Clock::time_point at) {
        watch.look(screen, at);
        times.peakMb = std::max(times.peakMb, static_cast<double>(program.peakKb()) / 1024.0);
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
            times.escWait = ms(*watch.shown[i] - esc);
            break;
        }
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

}  // namespace

int main(int argc, char** argv) {
    std::string binary = besideThisProgram("vellumcraft");
    std::string shim = besideThisProgram("libvellumcraft_terminal_log.so");
    std::string dir = (fs::temp_directory_path() / ("vellumcraft-whole-run-" + std::to_string(::getpid()))).string();
    int runs = 5;
    if (argc == 3 && std::string(argv[1]) == "--make-database") {
        freshDatabase(argv[2], makeLargeDatabase(DatabaseSize{}));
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
        if (option == "--binary") binary = argv[i + 1];
        else if (option == "--dir") dir = argv[i + 1];
        else if (option == "--runs") runs = std::max(1, std::atoi(argv[i + 1]));
        else if (option == "--terminal-log") shim = argv[i + 1];
        else {
            std::fprintf(stderr, "usage: %s [--binary PATH] [--dir DIR] [--runs N] [--terminal-log PATH]\n", argv[0]);
            return 2;
        }
    }
    if (!fs::exists(shim)) shim.clear();

    try {
        std::printf("Making the database (32,767 names, 200,000 individuals, 100,000 marriages,\n"
                    "a 200-line ZORBIK.PFX, a 50,000-line ZORBIK.DCT) in %s\n", dir.c_str());
        const std::vector<DatabaseFile> files = makeLargeDatabase(DatabaseSize{});
        const std::string referenceDir = dir + "-reference";
        std::vector<RunTimes> timed;
        std::vector<ReferenceTimes> references;
        std::vector<FloorTimes> floors;
        std::vector<double> directorySyncs;
        for (int run = 0; run < runs; ++run) {
            freshDatabase(dir, files);
            freshDatabase(referenceDir, files);
            floors.push_back(timeIoFloor(dir));
            for (int k = 0; k < 3; ++k) directorySyncs.push_back(timeDirectorySync(dir));
            // Taken in turns first, so that neither always finds the other's writes in flight.
            if (run % 2 == 1) references.push_back(runReference(referenceDir));
            timed.push_back(timeRun(binary, dir));
            if (run % 2 == 0) references.push_back(runReference(referenceDir));
            if (timed.back().exitCode != 0)
                throw std::runtime_error("the run ended with exit code " + std::to_string(timed.back().exitCode));
            checkSameFiles(dir, referenceDir);
        }

        std::optional<WriteCounts> counts;
        if (!shim.empty()) {
            freshDatabase(dir, files);
            const std::string log = dir + ".log";
            std::remove(log.c_str());
            timeRun(binary, dir, log, shim);
            counts = countWrites(log);
            std::remove(log.c_str());
        }
        std::error_code ignored;
        fs::remove_all(dir, ignored);
        fs::remove_all(referenceDir, ignored);

        const double floor = median([&] {
            std::vector<double> v;
            for (const FloorTimes& f : floors) v.push_back(f.totalMs());
            return v;
        }());
        const double directorySync = median(directorySyncs);
        constexpr int kExtraDirectorySyncs = 13;  // the rotation's, beyond the floor's one
        const double floorWithSyncs = floor + kExtraDirectorySyncs * directorySync;

        auto referenceMedian = [&](auto field) {
            std::vector<double> values;
            for (const ReferenceTimes& r : references) values.push_back(field(r));
            return median(values);
        };
        std::printf("\n%s, median of %d runs; its files equal the reference's byte for byte\n\n", binary.c_str(), runs);
        std::printf("| %-52s | %12s | %12s |\n|%s|%s|%s|\n", "what", "program", "reference", std::string(54, '-').c_str(),
                    std::string(14, '-').c_str(), std::string(14, '-').c_str());
        printRow("start to the warning screen", medianOf(timed, [](const RunTimes& r) { return r.startToWarning; }));
        printRow("Proceed to the first status text", medianOf(timed, [](const RunTimes& r) {
                     return r.firstPhaseAfterProceed.value_or(0);
                 }));
        for (std::size_t i = 0; i < kPhaseCount; ++i) {
            if (i == kFirstAfterBrowser)
                printRow("Esc's own wait (ESCDELAY), to the next status text",
                         medianOf(timed, [](const RunTimes& r) { return r.escWait; }));
            std::vector<double> values;
            for (const RunTimes& r : timed)
                if (r.phase[i]) values.push_back(*r.phase[i]);
            const double reference = referenceMedian([i](const ReferenceTimes& r) { return r.stepMs[i]; });
            if (values.size() == timed.size())
                printPair(kPhases[i].label, median(values), reference);
            else
                std::printf("| %-52s | %12s | %9.1f ms |\n", kPhases[i].label, "not shown", reference);
        }
        printRow("loading to the browser shown", medianOf(timed, [](const RunTimes& r) { return r.loadingToBrowser; }));
        printRow("Esc to the closing report", medianOf(timed, [](const RunTimes& r) { return r.escToReport; }));
        printRow("whole run (the two above)", medianOf(timed, [](const RunTimes& r) { return r.wholeMs(); }));
        const double referenceTotal = referenceMedian([](const ReferenceTimes& r) { return r.totalMs; });
        printPair("whole run less Esc's wait", medianOf(timed, [](const RunTimes& r) { return r.workMs(); }),
                  referenceTotal);
        printPair("processor time (the program's from start to end)", medianOf(timed, [](const RunTimes& r) { return r.cpuMs; }),
                  referenceMedian([](const ReferenceTimes& r) { return r.cpuMs; }));
        printRow("peak memory of the program", medianOf(timed, [](const RunTimes& r) { return r.peakMb; }), "MB");
        printRow("a browser key (PgDn to the page shown)", medianOf(timed, [](const RunTimes& r) { return r.browserKey; }));
        printRow("I/O floor: 3 reads, 3 writes, 4 fsyncs", floor);
        printRow("  of which the fsyncs", median([&] {
                     std::vector<double> v;
                     for (const FloorTimes& f : floors) v.push_back(f.syncMs);
                     return v;
                 }()));
        printRow("one more directory fsync", directorySync);
        printRow("floor with the rotation's 13 further directory fsyncs", floorWithSyncs);
        const double whole = medianOf(timed, [](const RunTimes& r) { return r.wholeMs(); });
        const double work = medianOf(timed, [](const RunTimes& r) { return r.workMs(); });
        printRow("ratio: whole run less Esc's wait / reference", work / referenceTotal, "x ");
        printRow("ratio: reference / floor", referenceTotal / floor, "x ");
        printRow("ratio: whole run / floor", whole / floor, "x ");
        printRow("ratio: whole run less Esc's wait / floor", work / floor, "x ");
        printRow("ratio: whole run / floor with the directory fsyncs", whole / floorWithSyncs, "x ");
        std::printf("| %-52s | %9d of %zu |\n", "status texts that reached the terminal",
                    timed.front().statusTextsShown, kPhaseCount);
        printRow("bytes to the terminal, whole run", static_cast<double>(timed.front().runBytes) / 1024.0, "KB");
        if (counts) {
            std::printf("| %-52s | %12zu |\n", "write calls to the terminal, whole run", counts->runWrites);
            std::printf("| %-52s | %12zu |\n", "write calls for one browser page", counts->pageWrites);
            std::printf("| %-52s | %12zu |\n", "bytes for one browser page", counts->pageBytes);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vellumcraft_whole_run: %s\n", error.what());
        return 1;
    }
    return 0;
}

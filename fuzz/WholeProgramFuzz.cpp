// libFuzzer target: the whole program, in-process on the virtual console, over arbitrary
// NAME2.DAT, INDIV2.DAT, MARR2.DAT, ZORBIK.PFX and ZORBIK.DCT.
//
// Each input is cut into the five files as fuzz/InputFraming.h describes (the separator
// "--8<--"), written into this process's scratch data directory (on /dev/shm when present)
// and run with the keys of a run without edits: F1 on the warning screen, Esc in the
// capitalisation-rules menu, F1 at each notice of records beyond a header's count, then F4
// and Esc (who uses the first name: the scan of the record files, or the box of a name
// nothing uses) and Esc in the name browser. Afterwards fuzz/DatabaseCheck.h judges
// the directory: a finished run must leave a sound new database and the old files as .OLD,
// any other end the database untouched. A problem is printed and the process aborts, as does
// any sanitizer report or an exception the program does not expect; the directory of an
// aborted run stays behind for a look.
//
// Inputs with a file larger than its limit below are refused, to keep one run short.
//
// Build (clang):
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVELLUMCRAFT_FUZZ=ON -DVELLUMCRAFT_BENCH=OFF
//   cmake --build build-fuzz --target vellumcraft_fuzz
// Run on a copy of the seeds, so that fuzz/corpus/ does not grow:
//   mkdir -p /tmp/vc-corpus && cp fuzz/corpus/* /tmp/vc-corpus/
//   build-fuzz/vellumcraft_fuzz -max_total_time=60 -dict=fuzz/vellumcraft.dict /tmp/vc-corpus
// Replay one input (a crash file, or a seed): build-fuzz/vellumcraft_fuzz FILE
// The seeds are written by make_seed_corpus (built with the fuzz target):
//   cmake --build build-fuzz --target make_seed_corpus && build-fuzz/make_seed_corpus fuzz/corpus
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "fuzz/DatabaseCheck.h"
#include "fuzz/InputFraming.h"
#include "fuzz/ScratchDirectory.h"
#include "paf/PafFiles.h"
#include "platform/KeyCodes.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/PafFixture.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/VirtualConsole.h"

namespace {

using namespace vc::fuzz;

// The largest file of each slot that a run takes: a few hundred names, a hundred records.
constexpr std::size_t kSizeLimits[] = {vc::kNameRecordLength * 301, vc::kIndividualRecordLength * 101,
                                       vc::kMarriageRecordLength * 101, 2048, 2048};

[[noreturn]] void fail(const std::string& why, const vc::VirtualConsole& console) {
    std::fprintf(stderr, "==vellumcraft_fuzz== %s\nThe screen at the end:\n%s", why.c_str(), console.dump().c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const DatabaseFiles input = splitInput(data, size);
    for (std::size_t slot = 0; slot < input.files.size(); ++slot)
        if (input.files[slot] && input.files[slot]->size() > kSizeLimits[slot]) return -1;

    static ScratchDirectory directory;
    directory.reset(input);

    vc::VirtualConsole console;
    std::vector<int> keys = vc::test::keysOfAnUneditedRun(directory.dataDirectory());
    keys.insert(keys.end() - 1, {vc::keys::F4, vc::keys::Esc});
    console.keys(keys);
    vc::PosixFileSystem fs;
    vc::test::ProgramResult result;
    try {
        result = vc::test::runProgramInProcess(console, fs, directory.dataDirectory());
    } catch (const std::exception& error) {
        fail(std::string("the program threw an unexpected exception: ") + error.what(), console);
    }

    RunOutcome outcome;
    outcome.exitCode = result.exitCode;
    outcome.scriptRanDry = result.scriptRanDry;
    outcome.closingReport = console.contains("ZORBIK has finished.");
    const std::vector<std::string> problems = checkDataDirectory(directory.path(), input, outcome);
    if (!problems.empty()) {
        std::string report = "the data directory is not sound after the run (exit code " +
                             std::to_string(result.exitCode) + (result.scriptRanDry ? ", key script ran dry" : "") +
                             (result.fileError.empty() ? "" : ", file error: " + result.fileError) +
                             (result.message.empty() ? "" : ", message: " + result.message) + "):";
        for (const std::string& problem : problems) report += "\n  " + problem;
        fail(report, console);
    }
    return 0;
}

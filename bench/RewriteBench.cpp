// Benchmarks of the rewrite (phases 8 to 14: re-ordering, numbering, INDIV2/MARR2, the tree
// and NAME2) on a database of 8,500 names (the practical limit the program's messages give)
// and on one of 32,767, with 200,000 individuals and 100,000 marriages; and the Shell sort
// of the kept names alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "core/ChangeList.h"
#include "paf/PafFiles.h"
#include "platform/PosixFileSystem.h"
#include "rewrite/NameFile.h"
#include "rewrite/NameTree.h"
#include "rewrite/NewNameOrder.h"
#include "rewrite/RewriteRecords.h"
#include "rewrite/RotateFiles.h"
#include "run/AlphabetizeNames.h"
#include "run/Census.h"
#include "run/LoadNames.h"
#include "tests/support/PafFixture.h"
#include "tests/support/VirtualConsole.h"

namespace {

using namespace vc;
using Bytes = std::vector<std::uint8_t>;

// Both record counts stay the same for either name count, so the two sizes measured differ in
// their names and references alone.
constexpr int kIndividuals = 200000;
constexpr int kMarriages = 100000;

// The input files, made once per name count and copied into place before each run.
struct BenchDatabase {
    std::filesystem::path path;
    std::string dir;
    PosixFileSystem fs;
    // Kept in memory, because a rewrite leaves other files in the directory and each run has to
    // start from these.
    Bytes names, individuals, marriages;

    explicit BenchDatabase(int nameCount) {
        // Seeding with the name count makes each database repeat from run to run and gives the
        // two, which exist side by side, directories of their own.
        std::mt19937 random(static_cast<unsigned>(nameCount));
        path = std::filesystem::temp_directory_path() / ("vellumcraft-rewrite-bench-" + std::to_string(random()));
        std::filesystem::create_directories(path);
        dir = path.string() + "/";

        names = test::headerRecord(nameCount, kNameRecordLength);
        for (int i = 0; i < nameCount; ++i) {
            // Name 1 is the fixed text "Name"; the others have 3 to 12 random letters, the first a
            // capital and about one in nine of the rest. No reference made below points at number
            // 1.
            std::string name = i == 0 ? "Name" : "";
            for (int c = 0, length = 3 + static_cast<int>(random() % 10); i > 0 && c < length; ++c)
                name.push_back(static_cast<char>((c == 0 || random() % 9 == 0 ? 'A' : 'a') + random() % 26));
            std::uint8_t record[kNameRecordLength] = {};
            encodeNameText(name, record + kNameTextOffset);
            names.insert(names.end(), record, record + kNameRecordLength);
        }
        // One draw in ten gives 0; the others fall in 2 to nameCount: for 8,500 names, 2 plus 0 to
        // 8,498. nameCount must be at least 2, or the remainder would divide by zero.
        auto reference = [&] { return random() % 10 == 0 ? 0 : static_cast<std::int32_t>(2 + random() % static_cast<unsigned>(nameCount - 1)); };
        individuals = test::headerRecord(kIndividuals, kIndividualRecordLength);
        for (int i = 0; i < kIndividuals; ++i) {
            std::uint8_t record[kIndividualRecordLength] = {};
            for (int offset : individualRefOffsets)
                if (random() % 3 == 0) encodeNumber(reference(), record + offset);
            if (i % 50 == 0) record[kIndividualDeletedOffset] = 'D';
            record[14] = 2;
            individuals.insert(individuals.end(), record, record + kIndividualRecordLength);
        }
        marriages = test::headerRecord(kMarriages, kMarriageRecordLength);
        for (int i = 0; i < kMarriages; ++i) {
            std::uint8_t record[kMarriageRecordLength] = {};
            for (int offset : marriageRefOffsets) encodeNumber(reference(), record + offset);
            if (i % 50 == 0) record[kMarriageDeletedOffset] = 'D';
            marriages.insert(marriages.end(), record, record + kMarriageRecordLength);
        }
    }
    ~BenchDatabase() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    void write(const std::string& name, const Bytes& bytes) {
        auto file = fs.open(dir + name, OpenMode::ReadWrite);
        // The file left by the run before may be longer, and writing alone would keep its tail.
        file->truncate(0);
        file->writeAt(0, bytes.data(), bytes.size());
    }
    void reset() {
        write("NAME2.DAT", names);
        write("INDIV2.DAT", individuals);
        write("MARR2.DAT", marriages);
    }
};

BenchDatabase& database(int nameCount) {
    // Both databases are built at the first call, whichever is asked for. Any count but 8500 gets
    // the large one, so a new Arg needs a database here as well.
    static BenchDatabase small(8500);
    static BenchDatabase full(32767);
    return nameCount == 8500 ? small : full;
}

// A run's state after the editing screens: loaded, counted, alphabetised, no change.
struct Run {
    VirtualConsole console;
    Screen screen{console};
    RunState state;
    explicit Run(BenchDatabase& db) : state(screen, db.fs) {
        state.run.dataDirectory = db.dir;
        state.run.statusWindow = makeStatusWindow();
        // The files are put back first, as loading and counting read them. Counting goes by the
        // name numbers in the records, so it comes before the alphabetising, which moves the
        // entries.
        db.reset();
        loadNames(state.progress, state.database);
        countIndividualUses(state.progress, state.database);
        countMarriageUses(state.progress, state.database);
        alphabetizeNames(state.progress, state.database);
        state.changes.open(state.run.fs, state.run.dataDirectory);
    }
};

void BM_RewritePhases(benchmark::State& bench) {
    BenchDatabase& db = database(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        // The phases change both the table and the files, so each iteration needs a Run of its
        // own; its set-up is kept out of the time.
        bench.PauseTiming();
        Run run(db);
        bench.ResumeTiming();
        restoreFileOrder(run.state.progress, run.state.names);
        assignNewNumbers(run.state.progress, run.state.counts, run.state.names, run.state.changes);
        applyChangeList(run.state.counts, run.state.names, run.state.changes);
        // One NewFiles goes through the three writers, so the single syncAll below covers the new
        // files of them all, and it has to come before rotateFiles puts them in place. keptCount
        // passes from buildNameTree to writeNameFile, so the tree is built before the names are
        // written.
        NewFiles newFiles;
        rewriteIndividuals(run.state.progress, run.state.database, newFiles);
        rewriteMarriages(run.state.progress, run.state.database, newFiles);
        buildNameTree(run.state.progress, run.state.counts, run.state.names, run.state.keptCount);
        writeNameFile(run.state.progress, run.state.database, run.state.keptCount, newFiles);
        newFiles.syncAll();
        rotateFiles(run.state.database, run.state.changes);
        benchmark::DoNotOptimize(run.state.keptCount);
    }
}
BENCHMARK(BM_RewritePhases)->Arg(8500)->Arg(32767)->Unit(benchmark::kMillisecond);

void BM_SortKeptNames(benchmark::State& bench) {
    BenchDatabase& db = database(static_cast<int>(bench.range(0)));
    for (auto _ : bench) {
        bench.PauseTiming();
        Run run(db);
        // These steps bring the table to the state the sort expects, untimed. They are repeated
        // for each iteration, since a table already sorted would give the sort different work.
        // keptCount passes from clearUnusedNames to sortKeptNames.
        restoreFileOrder(run.state.progress, run.state.names);
        assignNewNumbers(run.state.progress, run.state.counts, run.state.names, run.state.changes);
        applyChangeList(run.state.counts, run.state.names, run.state.changes);
        clearUnusedNames(run.state.progress, run.state.counts, run.state.names, run.state.keptCount);
        bench.ResumeTiming();
        sortKeptNames(run.state.progress, run.state.names, run.state.keptCount);
        benchmark::DoNotOptimize(run.state.keptCount);
    }
}
BENCHMARK(BM_SortKeptNames)->Arg(8500)->Arg(32767)->Unit(benchmark::kMillisecond);

}  // namespace

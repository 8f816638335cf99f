// Benchmarks of the loading phase and the usage census on a large database (32,767 names with
// a 200-line prefix list, 200,000 individuals, 100,000 marriages), beside the time it takes
// merely to read the same files once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "paf/PafFiles.h"
#include "paf/Recase.h"
#include "paf/RecordFile.h"
#include "platform/PosixFileSystem.h"
#include "run/Census.h"
#include "run/LoadNames.h"
#include "screen/ProgressGauge.h"
#include "tests/support/PafFixture.h"
#include "tests/support/VirtualConsole.h"

namespace {

using namespace vc;

// This count also bounds the references below: random() % (kNames + 1) gives 0 to 32767, so none
// points past the last name.
constexpr int kNames = 32767;
constexpr int kIndividuals = 200000;
constexpr int kMarriages = 100000;
constexpr int kPrefixLines = 200;

// A database in a directory of its own, written once for all benchmarks.
struct BenchDatabase {
    std::filesystem::path path;
    // Ends in a slash, because file names are appended to it directly.
    std::string dir;
    PosixFileSystem fs;
    std::vector<std::string> names;

    BenchDatabase() {
        // The seed is fixed, so the names, the references and even the directory's name repeat
        // from run to run. A draw added or removed here shifts the values after it.
        std::mt19937 random(1994);
        path = std::filesystem::temp_directory_path() / ("vellumcraft-bench-" + std::to_string(random()));
        std::filesystem::create_directories(path);
        dir = path.string() + "/";

        const char* surnames[] = {"SMITH", "MCDONALD", "MACKENZIE", "O'NEIL", "SMITH-JONES", "BROWN", "ISLE OF MAN"};
        const char* leads[] = {"VAN DER ", "DE LA ", "VON ", "MARY ANN ", "", "", "ST. "};
        for (int i = 0; i < kNames; ++i) {
            // Six different leads (the empty one stands twice) and seven surnames give at most 42
            // distinct names, so the table is full of duplicates.
            std::string name = std::string(leads[random() % 7]) + surnames[random() % 7];
            // The longest combinations are cut: "VAN DER " and "SMITH-JONES" make 19 characters,
            // which leaves "VAN DER SMITH-JON".
            names.push_back(name.substr(0, 17));
        }
        std::string prefixes;
        const char* known[] = {"van", "van der", "de", "de la", "von", "St."};
        for (const char* line : known) prefixes += std::string(line) + "\r\n";
        // Numbering goes on from the six known prefixes, so Prefix6 to Prefix199 bring the list to
        // 200 lines. No generated name begins with one of these; they only make the list long.
        for (int i = static_cast<int>(std::size(known)); i < kPrefixLines; ++i)
            prefixes += "Prefix" + std::to_string(i) + "\r\n";

        // The header takes the place of the first record, so name n is record n + 1 of the file;
        // the two files below are laid out alike.
        std::vector<std::uint8_t> nameBytes = test::headerRecord(kNames, kNameRecordLength);
        for (const std::string& name : names) {
            std::uint8_t record[kNameRecordLength] = {};
            encodeNameText(name, record + kNameTextOffset);
            nameBytes.insert(nameBytes.end(), record, record + kNameRecordLength);
        }
        std::vector<std::uint8_t> individualBytes = test::headerRecord(kIndividuals, kIndividualRecordLength);
        for (int i = 0; i < kIndividuals; ++i) {
            std::uint8_t record[kIndividualRecordLength] = {};
            // About a third of the fields get a number, which may itself be 0; the others keep the
            // zero bytes of the cleared record.
            for (int offset : individualRefOffsets)
                if (random() % 3 == 0) encodeNumber(static_cast<std::int32_t>(random() % (kNames + 1)), record + offset);
            if (i % 50 == 0) record[kIndividualDeletedOffset] = 'D';
            individualBytes.insert(individualBytes.end(), record, record + kIndividualRecordLength);
        }
        std::vector<std::uint8_t> marriageBytes = test::headerRecord(kMarriages, kMarriageRecordLength);
        for (int i = 0; i < kMarriages; ++i) {
            std::uint8_t record[kMarriageRecordLength] = {};
            for (int offset : marriageRefOffsets)
                encodeNumber(static_cast<std::int32_t>(random() % (kNames + 1)), record + offset);
            if (i % 50 == 0) record[kMarriageDeletedOffset] = 'D';
            marriageBytes.insert(marriageBytes.end(), record, record + kMarriageRecordLength);
        }
        write("NAME2.DAT", nameBytes);
        write("INDIV2.DAT", individualBytes);
        write("MARR2.DAT", marriageBytes);
        write("ZORBIK.PFX", std::vector<std::uint8_t>(prefixes.begin(), prefixes.end()));
    }
    ~BenchDatabase() {
        // With an error code to fill, remove_all reports a failure there instead of throwing out
        // of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        auto file = fs.open(dir + name, OpenMode::ReadWrite);
        // writeAt replaces only the bytes it covers, so without this the tail of a longer leftover
        // file would remain.
        file->truncate(0);
        file->writeAt(0, bytes.data(), bytes.size());
    }
};

// Built at the first call and shared from then on. The benchmarks call this before their timed
// loops, so the building is not measured, and a benchmark function that the library calls several
// times does not write the files again.
BenchDatabase& database() {
    static BenchDatabase db;
    return db;
}

// One run's state on a virtual console.
struct Run {
    // Members are constructed in the order they stand: screen needs console and state needs
    // screen, so the three must keep this order.
    VirtualConsole console;
    Screen screen{console};
    RunState state;
    explicit Run(BenchDatabase& db) : state(screen, db.fs) {
        state.run.dataDirectory = db.dir;
        state.caseRules = CaseRules{-1, -1, -1};
    }
};

void BM_LoadNames(benchmark::State& bench) {
    BenchDatabase& db = database();
    for (auto _ : bench) {
        // Each iteration loads into a new Run, so no names are left from the one before. Building
        // and destroying the Run fall within the measured time.
        Run run(db);
        loadNames(run.state.progress, run.state.database);
        benchmark::DoNotOptimize(run.state.counts.nameCount);
    }
    bench.SetItemsProcessed(bench.iterations() * kNames);
}
BENCHMARK(BM_LoadNames)->Unit(benchmark::kMillisecond);

void BM_CensusIndividuals(benchmark::State& bench) {
    BenchDatabase& db = database();
    Run run(db);
    // Loaded once, ahead of the loop, so that the time is the census's own; all iterations then
    // count into this one state.
    loadNames(run.state.progress, run.state.database);
    for (auto _ : bench) countIndividualUses(run.state.progress, run.state.database);
    bench.SetItemsProcessed(bench.iterations() * kIndividuals);
}
BENCHMARK(BM_CensusIndividuals)->Unit(benchmark::kMillisecond);

void BM_CensusMarriages(benchmark::State& bench) {
    BenchDatabase& db = database();
    Run run(db);
    loadNames(run.state.progress, run.state.database);
    for (auto _ : bench) countMarriageUses(run.state.progress, run.state.database);
    bench.SetItemsProcessed(bench.iterations() * kMarriages);
}
BENCHMARK(BM_CensusMarriages)->Unit(benchmark::kMillisecond);

// The bytes of a file, once, in large blocks.
void BM_ReadFileOnce(benchmark::State& bench, const char* fileName) {
    BenchDatabase& db = database();
    std::vector<std::uint8_t> block(64 * 1024);
    for (auto _ : bench) {
        auto file = db.fs.open(db.dir + fileName, OpenMode::ReadOnly);
        // The offset moves on by what each read delivered, so a short block is no problem; a read
        // of 0 bytes ends the loop.
        std::uint64_t offset = 0;
        while (std::size_t got = file->readAt(offset, block.data(), block.size())) offset += got;
        benchmark::DoNotOptimize(offset);
    }
}
BENCHMARK_CAPTURE(BM_ReadFileOnce, NAME2, "NAME2.DAT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFileOnce, INDIV2, "INDIV2.DAT")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadFileOnce, MARR2, "MARR2.DAT")->Unit(benchmark::kMillisecond);

// The records of a file, once, by number as the census reads them, without counting.
void BM_ReadRecordsOnce(benchmark::State& bench, const char* fileName, int recordLength, int count) {
    BenchDatabase& db = database();
    std::vector<std::uint8_t> record(static_cast<std::size_t>(recordLength));
    for (auto _ : bench) {
        RecordFile file(db.fs, db.dir + fileName, recordLength, OpenMode::ReadOnly);
        // Record 1 is the header, so item i is record i + 1: for the individuals the loop reads
        // records 2 to 200,001.
        for (std::int32_t i = 1; i <= count; ++i) file.read(i + 1, record.data());
        benchmark::DoNotOptimize(record.data());
    }
}
// Length and count must be those the file was written with, since the benchmark does not take them
// from the header.
BENCHMARK_CAPTURE(BM_ReadRecordsOnce, INDIV2, "INDIV2.DAT", kIndividualRecordLength, kIndividuals)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadRecordsOnce, MARR2, "MARR2.DAT", kMarriageRecordLength, kMarriages)
    ->Unit(benchmark::kMillisecond);

// Recasing every name with the prefix list read once, against reading it for every name.
void BM_RecaseWithPrefixList(benchmark::State& bench) {
    BenchDatabase& db = database();
    const PrefixList prefixes = PrefixList::load(db.fs, db.dir);
    const CaseRules rules{-1, -1, -1};
    for (auto _ : bench)
        for (const std::string& original : db.names) {
            // recaseName changes the string in place, so it gets a copy, and db.names stays as
            // generated for the next iteration and the other benchmark.
            std::string name = original;
            recaseName(name, rules, prefixes);
            benchmark::DoNotOptimize(name.data());
        }
    bench.SetItemsProcessed(bench.iterations() * kNames);
}
BENCHMARK(BM_RecaseWithPrefixList)->Unit(benchmark::kMillisecond);

void BM_RecaseReadingPrefixFileEachName(benchmark::State& bench) {
    BenchDatabase& db = database();
    const CaseRules rules{-1, -1, -1};
    for (auto _ : bench)
        for (const std::string& original : db.names) {
            std::string name = original;
            // This overload gets the directory instead of a loaded list; the rest matches the
            // benchmark above, so the two times differ by the cost of reading the list.
            recaseName(name, rules, db.fs, db.dir);
            benchmark::DoNotOptimize(name.data());
        }
    bench.SetItemsProcessed(bench.iterations() * kNames);
}
BENCHMARK(BM_RecaseReadingPrefixFileEachName)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The gauge alone, painted for every one of 200,000 items as the census paints it.
void BM_GaugeSteps(benchmark::State& bench) {
    VirtualConsole console;
    Screen screen(console);
    for (auto _ : bench) {
        vc::showGaugeScale(screen);
        // i counts the items done, from 1, so the last step is 200,000 of 200,000.
        for (int i = 1; i <= kIndividuals; ++i) vc::showGaugeStep(screen, vc::gaugePercent(i, kIndividuals));
    }
    bench.SetItemsProcessed(bench.iterations() * kIndividuals);
}
BENCHMARK(BM_GaugeSteps)->Unit(benchmark::kMillisecond);

}  // namespace

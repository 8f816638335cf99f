// Finding names on the largest database PAF 2 can address (32,767 names, the whole-run
// database): the similar-names screen from F3 to its first page, vellumcraft --similar from
// start to its last line, and the type-ahead's longest search, a character no name begins with.
#include <benchmark/benchmark.h>

#include <ostream>
#include <sstream>

#include "bench/wholerun/LargeDatabase.h"
#include "core/ReferenceIndex.h"
#include "editing/SimilarNames.h"
#include "editing/TypeAhead.h"
#include "paf/DatabaseImage.h"
#include "platform/KeyCodes.h"
#include "shell/SimilarCommand.h"
#include "tests/support/RunRig.h"

namespace {

using namespace vc;

// The whole-run database written into a rig's directory, and its names in the name table as
// the alphabetising leaves them.
struct LargeTable : test::RunRig {
    LargeTable() {
        bench::writeDatabase(dir.dir(), bench::makeLargeDatabase(bench::DatabaseSize{}));
        const DatabaseImage image = readDatabaseImage(posix, dir.dir());
        const std::int32_t n = image.names.header().count;
        const ReferenceIndex references = indexReferences(image, n);
        state.names.create(n);
        for (std::int32_t k = 1; k <= n; ++k) {
            NameEntry entry{};
            setNameField(entry, nameTextOf(image.names.record(k + 1)));
            entry.useCount = static_cast<std::int32_t>(references.uses(k));
            entry.oldNumber = k;
            state.names.setEntry(k, entry);
        }
        state.names.sortByName(n);
        state.counts.nameCount = n;
        // The record files are scanned for the fields line of the highlighted name.
        state.counts.individualCount = image.individuals.header().count;
        state.counts.marriageCount = image.marriages.header().count;
        state.changes.open(state.run.fs, state.run.dataDirectory);
    }
};

void BM_SimilarNamesFromF3ToTheFirstPage(benchmark::State& bench) {
    LargeTable rig;
    for (auto _ : bench) {
        rig.console.key(keys::Esc);
        runSimilarNames(rig.state.run, rig.state.names, rig.state.changes);
    }
}
BENCHMARK(BM_SimilarNamesFromF3ToTheFirstPage)->Unit(benchmark::kMillisecond);

void BM_SimilarCommandOnTheLargestDatabase(benchmark::State& bench) {
    LargeTable rig;
    std::size_t lines = 0;
    for (auto _ : bench) {
        std::ostringstream out, err;
        runSimilarCommand(rig.posix, rig.dir.dir(), out, err);
        lines = static_cast<std::size_t>(std::count(out.view().begin(), out.view().end(), '\n'));
    }
    bench.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_SimilarCommandOnTheLargestDatabase)->Unit(benchmark::kMillisecond);

void BM_TypeAheadRefusedAfterTheWholeTable(benchmark::State& bench) {
    LargeTable rig;
    for (auto _ : bench) {
        TypeAhead search;
        benchmark::DoNotOptimize(search.extend(rig.state.names, '~'));
    }
}
BENCHMARK(BM_TypeAheadRefusedAfterTheWholeTable)->Unit(benchmark::kMicrosecond);

}  // namespace

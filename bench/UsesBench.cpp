// Who uses a name on the largest database PAF 2 can address (the whole-run database): the
// scan of INDIV2.DAT and MARR2.DAT for one name as F4 and the fields line of the similar names
// make it, and vellumcraft --uses from start to its last line.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>

#include "bench/wholerun/LargeDatabase.h"
#include "core/ReferenceIndex.h"
#include "core/UsesOfName.h"
#include "paf/DatabaseImage.h"
#include "shell/UsesCommand.h"
#include "tests/support/RunRig.h"

namespace {

using namespace vc;

// The whole-run database in a rig's directory, its record counts, and its most used name.
struct LargeDatabase : test::RunRig {
    std::int32_t mostUsed = 1;
    LargeDatabase() {
        bench::writeDatabase(dir.dir(), bench::makeLargeDatabase(bench::DatabaseSize{}));
        const DatabaseImage image = readDatabaseImage(posix, dir.dir());
        state.counts.nameCount = image.names.header().count;
        state.counts.individualCount = image.individuals.header().count;
        state.counts.marriageCount = image.marriages.header().count;
        const ReferenceIndex references = indexReferences(image, state.counts.nameCount);
        for (std::int32_t k = 1; k <= state.counts.nameCount; ++k)
            if (references.uses(k) > references.uses(mostUsed)) mostUsed = k;
    }
};

void BM_UsesOfTheMostUsedName(benchmark::State& bench) {
    LargeDatabase rig;
    std::size_t rows = 0;
    for (auto _ : bench) rows = findUsesOfName(rig.state.database, rig.mostUsed).size();
    bench.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_UsesOfTheMostUsedName)->Unit(benchmark::kMillisecond);

void BM_UsesCommandOnTheMostUsedName(benchmark::State& bench) {
    LargeDatabase rig;
    const std::string number = std::to_string(rig.mostUsed);
    std::size_t lines = 0;
    for (auto _ : bench) {
        std::ostringstream out, err;
        runUsesCommand(rig.posix, number, rig.dir.dir(), out, err);
        lines = static_cast<std::size_t>(std::count(out.view().begin(), out.view().end(), '\n'));
    }
    bench.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_UsesCommandOnTheMostUsedName)->Unit(benchmark::kMillisecond);

}  // namespace

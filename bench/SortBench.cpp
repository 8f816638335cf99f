// Sorting a full name table of 32,767 names: by name with A-Z folded (the alphabetising
// phase) through the quicksort and through the comb sort, and back by oldNumber.
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "store/NameEntry.h"
#include "store/RecordStore.h"

namespace {

// Names sit in slots 1 to kNames and slot 0 stays out of the sorts, so the arrays here hold kNames
// + 1 entries and the fill loops run from 0 to kNames inclusive.
constexpr std::int32_t kNames = 32767;

// Realistic names: surnames, given names and places, each also in a second letter case now
// and then, as databases typed over the years have them.
std::vector<vc::NameEntry> makeNames() {
    const std::vector<std::string> stems = {
        "Smith", "Johnson", "Williams", "Brown", "Jones", "Miller", "Davis", "Garcia", "Wilson", "Anderson",
        "Taylor", "Thomas", "Moore", "Martin", "Jackson", "Thompson", "White", "Harris", "Clark", "Lewis",
        "Robinson", "Walker", "Young", "Allen", "King", "Wright", "Scott", "Hill", "Green", "Adams",
        "McDonald", "MacKenzie", "O'Brien", "Van Buren", "De la Cruz", "Mary", "John", "William", "Elizabeth",
        "Sarah", "Ann", "James", "Margaret", "Hannah", "Joseph", "Salt Lake City", "Provo", "Ogden", "Boston",
        "Liverpool", "Yorkshire", "Kent", "Cornwall", "Bergen", "Aarhus", "Zurich", "Lyon", "Dublin"};
    // The fixed seed gives each Table of a run the same names, so the quicksort and the comb sort
    // are timed on identical input.
    std::mt19937 random(1994);
    std::uniform_int_distribution<std::size_t> pick(0, stems.size() - 1);
    std::uniform_int_distribution<int> variant(0, 9);
    std::uniform_int_distribution<int> letter(0, 25);
    std::vector<vc::NameEntry> entries(kNames + 1);
    for (std::int32_t i = 1; i <= kNames; ++i) {
        std::string name = stems[pick(random)];
        // Make most names distinct with a suffix, as real tables are mostly distinct.
        if (variant(random) < 8) {
            // About four names in five get two letters, for instance "Smith" becomes "Smithqx".
            // The bare fifth, some 6,500 names over 58 stems, leaves long runs of equal keys for
            // the sorts to handle.
            name += static_cast<char>('a' + letter(random));
            name += static_cast<char>('a' + letter(random));
        }
        // One name in ten goes to capitals, so "SMITH" and "Smith" both occur and must compare
        // equal once letter case is folded.
        if (variant(random) == 0) name = vc::upperAscii(name);
        vc::setNameField(entries[static_cast<std::size_t>(i)], name);
        // The number equals the slot, which is what lets BM_RestoreFileOrder get this order back
        // by sorting on it.
        entries[static_cast<std::size_t>(i)].oldNumber = i;
        entries[static_cast<std::size_t>(i)].useCount = variant(random);
    }
    return entries;
}

struct Table {
    vc::RecordStore store;
    std::int16_t handle = 0;
    std::vector<vc::NameEntry> original = makeNames();

    Table() {
        vc::ArrayRequest create;
        create.elementSize = vc::kNameEntrySize;
        create.storage = 1;
        create.elementCount = kNames + 1;
        vc::NameEntry zero{};
        handle = store.createArray(&zero, create);
    }
    // Overwrites every slot, 0 included, so whatever order the last sort left is gone.
    void fill(const std::vector<vc::NameEntry>& entries) {
        for (std::int32_t i = 0; i <= kNames; ++i) store.putElement(handle, i, &entries[static_cast<std::size_t>(i)]);
    }
    vc::ArrayRequest byName() const {
        vc::ArrayRequest request;
        request.handle = handle;
        // Starting at 1 keeps the zero entry of slot 0 from being sorted in among the names.
        request.first() = 1;
        request.last = kNames;
        request.keyOffset() = 0;
        request.keyLength = vc::kNameLength;
        request.keyType = 2;
        return request;
    }
};

void sortByName(benchmark::State& state, bool denyWorkspace) {
    Table table;
    table.store.denyWorkspace(denyWorkspace);
    for (auto _ : state) {
        state.PauseTiming();
        // The sort works in place, so without a refill the second iteration would sort a table
        // already in order. The refill is done with the clock paused, so its cost stays out of the
        // result.
        table.fill(table.original);
        state.ResumeTiming();
        benchmark::DoNotOptimize(table.store.sortElements(table.byName()));
    }
    state.SetItemsProcessed(state.iterations() * kNames);
}

void BM_AlphabetizeQuicksort(benchmark::State& state) { sortByName(state, false); }
void BM_AlphabetizeCombSort(benchmark::State& state) { sortByName(state, true); }

void BM_RestoreFileOrder(benchmark::State& state) {
    Table table;
    table.fill(table.original);
    table.store.sortElements(table.byName());
    // The sorted table is copied out once, so that each iteration can start from alphabetical
    // order without sorting by name again.
    std::vector<vc::NameEntry> alphabetical(kNames + 1);
    for (std::int32_t i = 0; i <= kNames; ++i)
        table.store.getElement(table.handle, i, &alphabetical[static_cast<std::size_t>(i)]);
    vc::ArrayRequest request = table.byName();
    // Handle and range stay those of byName; just the key changes. The offset and length must
    // follow the place of oldNumber in NameEntry, or the sort would order by other bytes.
    request.keyOffset() = 20;  // oldNumber
    request.keyLength = 4;
    request.keyType = 0;
    for (auto _ : state) {
        state.PauseTiming();
        table.fill(alphabetical);
        state.ResumeTiming();
        benchmark::DoNotOptimize(table.store.sortElements(request));
    }
    state.SetItemsProcessed(state.iterations() * kNames);
}

}  // namespace

BENCHMARK(BM_AlphabetizeQuicksort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AlphabetizeCombSort)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RestoreFileOrder)->Unit(benchmark::kMillisecond);

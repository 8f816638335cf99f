// The replay of ZORBIK.DCT onto a full name table: 32,767 alphabetised names and a
// 50,000-line dictionary, through the table's name search, and once through a plain linear
// search of the entries for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/RunState.h"
#include "core/CaseDictionary.h"
#include "paf/TextLines.h"
#include "platform/PosixFileSystem.h"
#include "tests/support/VirtualConsole.h"

namespace {

constexpr std::int32_t kReplayNames = 32767;
constexpr int kDictionaryLines = 50000;

std::string randomWord(std::mt19937& random) {
    std::uniform_int_distribution<int> length(3, 12);
    std::uniform_int_distribution<int> letter(0, 25);
    std::string word(1, static_cast<char>('A' + letter(random)));
    for (int n = length(random); n > 0; --n) word += static_cast<char>('a' + letter(random));
    return word;
}

std::string recased(std::string text, std::mt19937& random) {
    for (char& c : text)
        if (random() % 3 == 0 && c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

// A run's state with an alphabetised table and, in a scratch data directory, the dictionary:
// four lines in five name a table entry in some letter case, the rest name nothing.
class ReplayFixture {
public:
    ReplayFixture() : screen_(console_), state(screen_, fs_) {
        std::random_device seed;
        directory_ = std::filesystem::temp_directory_path() / ("vellumcraft-replay-" + std::to_string(seed()));
        std::filesystem::create_directories(directory_);
        state.run.dataDirectory = directory_.string() + "/";

        std::mt19937 random(1993);
        std::vector<std::string> names;
        for (std::int32_t i = 0; i < kReplayNames; ++i) names.push_back(randomWord(random));
        state.names.create(kReplayNames);
        state.counts.nameCount = kReplayNames;
        for (std::int32_t i = 1; i <= kReplayNames; ++i) {
            vc::NameEntry entry{};
            vc::setNameField(entry, names[static_cast<std::size_t>(i - 1)]);
            entry.oldNumber = i;
            state.names.setEntry(i, entry);
        }
        state.names.sortByName(kReplayNames);

        std::string dictionary;
        std::uniform_int_distribution<std::size_t> pick(0, names.size() - 1);
        for (int line = 0; line < kDictionaryLines; ++line)
            dictionary += (line % 5 == 4 ? randomWord(random) + "qx" : recased(names[pick(random)], random)) + "\r\n";
        fs_.appendText(state.run.path("ZORBIK.DCT"), dictionary);
    }
    ~ReplayFixture() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }

    // The replay as it runs without an index: one linear search of the entries per line.
    void linearReplay() {
        for (const std::string& line : vc::splitLines(fs_.readText(state.run.path("ZORBIK.DCT")))) {
            if (line.empty()) continue;
            vc::NameEntry key{};
            vc::setNameField(key, line);
            std::int32_t j = linearFind(vc::lowerAscii(vc::nameField(key)));
            if (j >= 1) {
                vc::NameEntry entry = state.names.entry(j);
                vc::setNameField(entry, vc::nameField(key));
                state.names.setEntry(j, entry);
            }
        }
    }

    // The lowest entry whose folded name is folded, or -2.
    std::int32_t linearFind(const std::string& folded) const {
        for (std::int32_t i = 1; i <= state.names.count(); ++i)
            if (vc::lowerAscii(vc::nameField(state.names.entry(i))) == folded) return i;
        return -2;
    }

private:
    vc::VirtualConsole console_;
    vc::Screen screen_;
    vc::PosixFileSystem fs_;
    std::filesystem::path directory_;

public:
    vc::RunState state;
};

void BM_ReplayWithIndex(benchmark::State& bench) {
    ReplayFixture fixture;
    for (auto _ : bench) vc::CaseDictionary(fixture.state.run.fs, fixture.state.run.dataDirectory).replay(fixture.state.names);
    bench.SetItemsProcessed(bench.iterations() * kDictionaryLines);
}

void BM_ReplayLinear(benchmark::State& bench) {
    ReplayFixture fixture;
    for (auto _ : bench) fixture.linearReplay();
    bench.SetItemsProcessed(bench.iterations() * kDictionaryLines);
}

}  // namespace

BENCHMARK(BM_ReplayWithIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayLinear)->Unit(benchmark::kMillisecond)->Iterations(1);

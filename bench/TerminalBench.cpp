// The real terminal path (TerminalConsole on ncursesw, on a pseudo-terminal) beside the
// virtual console: the gauge painted for each of 200,000 records as the census paints it, a
// page of the name list drawn and sent, alternating between two pages, and phases announced.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/TerminalOnPty.h"
#include "platform/terminal/TerminalConsole.h"
#include "screen/Backdrop.h"
#include "screen/ProgressGauge.h"
#include "screen/Screen.h"
#include "screen/StandardWindows.h"

namespace {

using namespace vc;

constexpr int kRecords = 200000;

void BM_GaugeStepsOnTheTerminal(benchmark::State& bench) {
    bench::TerminalOnPty pty;
    TerminalConsole console;
    Screen screen(console);
    for (auto _ : bench) {
        showGaugeScale(screen);
        for (int i = 1; i <= kRecords; ++i) showGaugeStep(screen, gaugePercent(i, kRecords));
        screen.flushNow();
    }
    bench.SetItemsProcessed(bench.iterations() * kRecords);
}
BENCHMARK(BM_GaugeStepsOnTheTerminal)->Unit(benchmark::kMillisecond);

void BM_NameListPageOnTheTerminal(benchmark::State& bench) {
    bench::TerminalOnPty pty;
    TerminalConsole console;
    Screen screen(console);
    std::string cells[2][20];
    for (int page = 0; page < 2; ++page)
        for (int row = 0; row < 20; ++row)
            for (int column = 0; column < 4; ++column) {
                std::string name = "Name " + std::to_string(page * 80 + row * 4 + column);
                name.resize(16, ' ');
                cells[page][row] += name + std::to_string(1000 + row) + " ";
            }
    int page = 0;
    for (auto _ : bench) {
        screen.color(7, 1);
        for (int row = 0; row < 20; ++row) screen.printAt(row + 1, 1, cells[page][row]);
        screen.flushNow();
        page = 1 - page;
    }
}
BENCHMARK(BM_NameListPageOnTheTerminal)->Unit(benchmark::kMicrosecond);

// Two phases announced in turn, as the rewrite announces its eight: the backdrop drawn again,
// the status window of the other text over it, and the frame sent.
void BM_PhaseAnnouncedOnTheTerminal(benchmark::State& bench) {
    bench::TerminalOnPty pty;
    TerminalConsole console;
    Screen screen(console);
    WindowSpec window = makeStatusWindow();
    std::string statusText;
    const char* const texts[2] = {"Establishing the new INDIV2.DAT", "Developing new left and right links"};
    int next = 0;
    for (auto _ : bench) {
        announcePhase(screen, window, statusText, texts[next]);
        next = 1 - next;
    }
}
BENCHMARK(BM_PhaseAnnouncedOnTheTerminal)->Unit(benchmark::kMicrosecond);

// The first phase after the name list: the backdrop and the status window drawn over a page
// of names, every cell changed, then the page again.
void BM_PhaseAnnouncedOverAPageOnTheTerminal(benchmark::State& bench) {
    bench::TerminalOnPty pty;
    TerminalConsole console;
    Screen screen(console);
    WindowSpec window = makeStatusWindow();
    std::string statusText;
    const std::string names(80, 'N');
    for (auto _ : bench) {
        bench.PauseTiming();
        screen.color(7, 1);
        for (int row = 1; row <= 25; ++row) screen.printAt(row, 1, names);
        screen.flushNow();
        bench.ResumeTiming();
        announcePhase(screen, window, statusText, "Re-ordering the names");
    }
}
BENCHMARK(BM_PhaseAnnouncedOverAPageOnTheTerminal)->Unit(benchmark::kMicrosecond);

}  // namespace

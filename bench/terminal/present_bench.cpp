// The terminal display's flush alone: a screen of 100 x 30 cells of which one row, or every
// cell, changed since the last flush.
#include "file_terminal.h"

#include <benchmark/benchmark.h>

namespace platform::terminal {
namespace {

constexpr int kWidth = 100;
constexpr int kHeight = 30;

// The letters run on from `first` and start again after 26 columns: with `first` U'A', column 25
// holds Z and column 26 holds A.
void Fill(ui::CellBuffer& buffer, int row, char32_t first) {
    for (int x = 0; x < buffer.width(); ++x) {
        ui::Cell cell;
        cell.ch = first + static_cast<char32_t>(x % 26);
        buffer.Put(x, row, cell);
    }
}

// Flushes after `change` has changed the buffer, once per iteration.
template <class Change> void Flushes(benchmark::State& state, Change change) {
    FileTerminal terminal(kWidth, kHeight);
    ui::CellBuffer buffer(kWidth, kHeight);
    // One flush before the byte count is taken, so what the first one writes stays out of the
    // counters.
    terminal.display().Present(buffer);
    const long long bytesBefore = terminal.BytesWritten();
    long long cells = 0;
    int round = 0;
    for (auto _ : state) {
        // The change to the buffer runs inside the timed loop, so the time per iteration includes
        // filling the cells.
        change(buffer, round++);
        terminal.display().Present(buffer);
        cells += terminal.display().lastPresent().cellsWritten;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cells/flush"] = static_cast<double>(cells) / n;
    state.counters["bytes/flush"] = static_cast<double>(terminal.BytesWritten() - bytesBefore) / n;
}

void BM_PresentNothingChanged(benchmark::State& state) {
    Flushes(state, [](ui::CellBuffer&, int) {});
}
BENCHMARK(BM_PresentNothingChanged);

void BM_PresentOneRowChanged(benchmark::State& state) {
    Flushes(state, [](ui::CellBuffer& buffer, int round) {
        // Rounds 0 to 29 put capitals in rows 0 to 29, rounds 30 to 59 small letters in the same
        // rows, and round 60 starts again with capitals, so a row differs from what it last held.
        Fill(buffer, round % kHeight, (round / kHeight) % 2 == 0 ? U'A' : U'a');
    });
}
BENCHMARK(BM_PresentOneRowChanged);

void BM_PresentEveryCellChanged(benchmark::State& state) {
    Flushes(state, [](ui::CellBuffer& buffer, int round) {
        for (int y = 0; y < kHeight; ++y) {
            Fill(buffer, y, round % 2 == 0 ? U'a' : U'A');
        }
    });
}
BENCHMARK(BM_PresentEveryCellChanged);

} // namespace
} // namespace platform::terminal

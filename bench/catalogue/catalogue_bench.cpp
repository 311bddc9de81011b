// The catalogue load beside a plain getc loop over the same file, in the same iteration, for
// 10 k, 100 k and 1 M entries. Counters: the milliseconds of the load and of the loop
// ("load_ms", "getc_ms"), the load's time over the loop's ("vs_getc"), the load of a tenth of
// the entries ("tenth_ms") and the load's time over it ("vs_tenth", linear is 10), the heap
// that the records hold, the file's size and the process's peak resident memory.
#include "generated_catalogue.h"

#include "dialog/Korvel.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <malloc.h>
#include <map>
#include <sys/resource.h>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::size_t GetcLoop(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    std::size_t lines = 0;
    for (int c = std::getc(file); c != EOF; c = std::getc(file)) {
        lines += c == '\n' ? 1 : 0;
    }
    std::fclose(file);
    return lines;
}

double HeapInUse() {
    return static_cast<double>(mallinfo2().uordblks);
}

double PeakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024.0;
}

// Seconds per load, by number of entries, for the linearity counter.
std::map<std::size_t, double> loadSeconds;

void LoadBesideGetc(benchmark::State& state) {
    const auto entries = static_cast<std::size_t>(state.range(0));
    const std::string& path = GeneratedCatalogue(entries);
    double load = 0.0;
    double loop = 0.0;
    double recordsHeap = 0.0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(GetcLoop(path));
        loop += Seconds(start);

        const double heapBefore = HeapInUse();
        CKorvel dialog;
        dialog.cataloguePath = CString(std::wstring(path.begin(), path.end()));
        start = Clock::now();
        const BOOL loaded = dialog.LoadCatalogue();
        const double seconds = Seconds(start);
        recordsHeap = HeapInUse() - heapBefore;
        if (!loaded || dialog.catalogueCount != static_cast<int>(entries)) {
            state.SkipWithError("the catalogue did not load");
            return;
        }
        load += seconds;
        state.SetIterationTime(seconds);
    }
    const double iterations = static_cast<double>(state.iterations());
    loadSeconds[entries] = load / iterations;
    state.counters["load_ms"] = loadSeconds[entries] * 1e3;
    state.counters["getc_ms"] = loop / iterations * 1e3;
    state.counters["vs_getc"] = load / loop;
    const auto tenth = loadSeconds.find(entries / 10);
    if (tenth != loadSeconds.end()) {
        state.counters["tenth_ms"] = tenth->second * 1e3;
        state.counters["vs_tenth"] = loadSeconds[entries] / tenth->second;
    }
    state.counters["records_MB"] = recordsHeap / 1e6;
    state.counters["file_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    state.counters["peak_rss_MB"] = PeakResidentBytes() / 1e6;
    state.SetItemsProcessed(static_cast<std::int64_t>(entries) * state.iterations());
}

BENCHMARK(LoadBesideGetc)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

} // namespace

BENCHMARK_MAIN();

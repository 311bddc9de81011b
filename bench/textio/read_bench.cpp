// ReadString over a 50 MB file in each encoding, beside a plain getc loop over the same
// bytes in the same run. The counter "ratio" is the reader's time over the loop's.

#include "bench_corpus.h"

#include "IxCStdioFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from) {
    return std::chrono::duration<double>(Clock::now() - from).count();
}

long long ReadWithIxCStdioFile(const std::string& path, int encoding) {
    const std::wstring widePath(path.begin(), path.end());
    IxCStdioFile file;
    file.SetEncoding(encoding);
    if (!file.Open(widePath.c_str(), CFile::typeText)) {
        return -1;
    }
    long long characters = 0;
    CString line;
    while (file.ReadString(line)) {
        // The 1 stands for the line's end: a line of 40 characters adds 41.
        characters += line.GetLength() + 1;
    }
    file.Close();
    return characters;
}

long long ReadWithGetc(const std::string& path) {
    // Binary mode hands over the stored bytes as they are, whatever the encoding.
    FILE* stream = std::fopen(path.c_str(), "rb");
    if (stream == nullptr) {
        return -1;
    }
    long long sum = 0;
    for (int c = std::getc(stream); c != EOF; c = std::getc(stream)) {
        // Summing gives the loop a result that depends on all the bytes read; the caller passes it
        // to DoNotOptimize so that the work is not dropped.
        sum += c;
    }
    std::fclose(stream);
    return sum;
}

void BM_ReadString(benchmark::State& state, int encoding) {
    // Fetched ahead of the loop, because the first request for an encoding writes the whole file.
    const std::string& path = textio_bench::EncodedFile(encoding);
    double project = 0;
    double peer = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        benchmark::DoNotOptimize(ReadWithIxCStdioFile(path, encoding));
        // Taken before the getc loop starts, so neither reader's time contains the other's.
        const double ours = Seconds(start);
        const Clock::time_point loop = Clock::now();
        benchmark::DoNotOptimize(ReadWithGetc(path));
        peer += Seconds(loop);
        project += ours;
        // Only the reader's time becomes the benchmark's reported time; the getc loop shows up in
        // the counters alone.
        state.SetIterationTime(ours);
    }
    state.counters["project_s"] = project / static_cast<double>(state.iterations());
    state.counters["getc_s"] = peer / static_cast<double>(state.iterations());
    // A ratio of totals, in which the iteration count cancels out: 0.6 s against 0.3 s gives 2.
    state.counters["ratio"] = project / peer;
}

// The name after the comma becomes part of the benchmark's name, and the value after it arrives as
// `encoding`. Three iterations pass over the file six times, three by each reader.
BENCHMARK_CAPTURE(BM_ReadString, ansi_escapes, static_cast<int>(encodingAnsi))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadString, utf8, static_cast<int>(encodingUtf8))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadString, utf16le, static_cast<int>(encodingUtf16LE))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReadString, utf16be, static_cast<int>(encodingUtf16BE))
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace

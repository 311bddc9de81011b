// The host's wildcard match over a list of variable names, beside glibc's fnmatch over the
// same names with the same masks (in the constructs both know; an alternative list is one
// fnmatch call for each alternative). Both ignore case, as the browser's filter does.
#include "variable_names.h"

#include "ixut.h"

#include <benchmark/benchmark.h>
#include <fnmatch.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kNameCount = 100000;

struct Mask {
    const wchar_t* wildcard;
    std::vector<const char*> fnmatchAlternatives;
};

const Mask kMasks[] = {
    {L"DIM*", {"DIM*"}},
    {L"*MODE", {"*MODE"}},
    {L"?SNAP*", {"?SNAP*"}},
    {L"[A-D]*", {"[A-D]*"}},
    {L"UCS*,DIM*", {"UCS*", "DIM*"}},
    {L"*S?A*E", {"*S?A*E"}},
};

const VariableNames& Names() {
    static const VariableNames names = GenerateVariableNames(kNameCount);
    return names;
}

std::size_t CountWildcard(const Mask& mask) {
    std::size_t matches = 0;
    for (const std::wstring& name : Names().wide) {
        matches += ixutWcMatchEx(name.c_str(), mask.wildcard, true) ? 1 : 0;
    }
    return matches;
}

std::size_t CountFnmatch(const Mask& mask) {
    std::size_t matches = 0;
    for (const std::string& name : Names().narrow) {
        for (const char* alternative : mask.fnmatchAlternatives) {
            if (fnmatch(alternative, name.c_str(), FNM_CASEFOLD) == 0) {
                ++matches;
                break;
            }
        }
    }
    return matches;
}

// The run's mask as its label; false (the run skipped) when the two matchers disagree on
// what matches, for then a comparison means nothing.
bool PrepareMask(benchmark::State& state, const Mask& mask) {
    state.SetLabel(std::string(mask.fnmatchAlternatives.front()) +
                   (mask.fnmatchAlternatives.size() > 1 ? ",..." : ""));
    if (CountWildcard(mask) != CountFnmatch(mask)) {
        state.SkipWithError("the two matchers disagree");
        return false;
    }
    return true;
}

template <std::size_t (*Count)(const Mask&)> void MatchNames(benchmark::State& state) {
    const Mask& mask = kMasks[state.range(0)];
    if (!PrepareMask(state, mask)) {
        return;
    }
    std::size_t matches = 0;
    for (auto _ : state) {
        matches = Count(mask);
        benchmark::DoNotOptimize(matches);
    }
    state.counters["matches"] = static_cast<double>(matches);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kNameCount));
}

void AllMasks(benchmark::internal::Benchmark* benchmark) {
    for (std::size_t i = 0; i < sizeof(kMasks) / sizeof(kMasks[0]); ++i) {
        benchmark->Arg(static_cast<std::int64_t>(i));
    }
    benchmark->Unit(benchmark::kMillisecond);
}

BENCHMARK_TEMPLATE(MatchNames, CountWildcard)->Name("ixutWcMatchEx")->Apply(AllMasks);
BENCHMARK_TEMPLATE(MatchNames, CountFnmatch)->Name("fnmatch")->Apply(AllMasks);

double Seconds(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Both matchers over all names in the same iteration, so that load on the machine falls on
// both alike. Counters: milliseconds of each over all names, and the one's over the other's.
void BesideFnmatch(benchmark::State& state) {
    const Mask& mask = kMasks[state.range(0)];
    if (!PrepareMask(state, mask)) {
        return;
    }
    double ours = 0.0;
    double peer = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CountWildcard(mask));
        ours += Seconds(start);
        start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CountFnmatch(mask));
        peer += Seconds(start);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["wcmatch_ms"] = ours / n * 1e3;
    state.counters["fnmatch_ms"] = peer / n * 1e3;
    state.counters["ratio"] = peer > 0.0 ? ours / peer : 0.0;
}
BENCHMARK(BesideFnmatch)->Apply(AllMasks);

} // namespace

BENCHMARK_MAIN();

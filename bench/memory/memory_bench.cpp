// The host's peak resident memory once the browser has been opened on a catalogue of
// 100 000 or 1 000 000 entries (the whole list shown, the first entry selected) and closed,
// beside the same host on the same support folder that only answers a command: its
// baseline, so that the browser's own share can be read off. Counters in megabytes: the
// peak ("peak_MB"), the baseline ("baseline_MB"), the browser's share ("share_MB") and the
// catalogue file's size ("file_MB"). The time of an iteration means nothing here.
#include "peak_resident.h"
#include "shipped_like_catalogue.h"

#include "IxTreskoRes/resource_ids.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

constexpr double kMegabyte = 1e6;

// Every catalogue and profile of this run, removed at the end of main.
fs::path scratch;

// The support folder for a catalogue of `entries` entries, written on first use.
fs::path SupportFolder(std::size_t entries) {
    const fs::path folder = scratch / std::to_string(entries);
    if (!fs::exists(folder / "korvel.dat")) {
        fs::create_directories(folder);
        if (!WriteShippedLikeCatalogue(fs::path(KORVEL_SUPPORT_DIR) / "korvel.dat",
                                       folder / "korvel.dat", entries)) {
            return {};
        }
    }
    return folder;
}

// The line that ends each run's input: its answer tells that everything before it is done.
const std::string kQuestion = "SETVAR LUNITS\n";
const std::string kAnswer = "LUNITS = ";

PeakResult PeakOf(const fs::path& support, const std::string& input) {
    PeakRun run;
    run.program = fs::path(KORVEL_BIN_DIR) / "zorn";
    run.args = {"--headless", "--support-path", support.string(), "--profile",
                (support / "profile").string()};
    run.workingFolder = support;
    run.input = input + kQuestion;
    run.marker = kAnswer;
    return MeasurePeakResident(run);
}

// KORVEL, then an action only the browser's list answers (so the run fails unless the
// browser is up), then Escape to close it.
std::string BrowserInput() {
    return "KORVEL\nselect " + std::to_string(IDC_VARIABLE_LIST) + " 0\nkey Escape\n";
}

void BrowserPeak(benchmark::State& state) {
    const auto entries = static_cast<std::size_t>(state.range(0));
    const fs::path support = SupportFolder(entries);
    if (support.empty()) {
        state.SkipWithError("the catalogue could not be written");
        return;
    }
    static std::string error;
    PeakResult baseline;
    PeakResult browser;
    for (auto _ : state) {
        baseline = PeakOf(support, "");
        browser = PeakOf(support, BrowserInput());
        for (const PeakResult* result : {&baseline, &browser}) {
            if (!result->ok || !result->out.empty()) {
                error = result->ok ? "unexpected output: " + result->out.front() : result->error;
                state.SkipWithError(error.c_str());
                return;
            }
        }
    }
    const double file = static_cast<double>(fs::file_size(support / "korvel.dat"));
    state.counters["peak_MB"] = browser.peakBytes / kMegabyte;
    state.counters["baseline_MB"] = baseline.peakBytes / kMegabyte;
    state.counters["share_MB"] = (browser.peakBytes - baseline.peakBytes) / kMegabyte;
    state.counters["file_MB"] = file / kMegabyte;
    state.counters["peak_vs_file"] = browser.peakBytes / file;
}

BENCHMARK(BrowserPeak)->Arg(100000)->Arg(1000000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    std::string pattern = (fs::temp_directory_path() / "memory-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return 1;
    }
    scratch = pattern;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(scratch);
    return 0;
}

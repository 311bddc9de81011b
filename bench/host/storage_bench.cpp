// Opening and saving a drawing, and reading and writing the profile, each holding 6 k, 60 k
// and 600 k sections that the host does not know (every other one empty), as files of tools
// that share them would. Counters: the milliseconds of each ("open_ms", "save_ms", "load_ms",
// "write_ms"), the same for a tenth of the sections ("tenth_..._ms") and the ratio to it
// ("vs_tenth_...", linear is 10).
#include "ixed.h"
#include "zorn/command_line.h"
#include "zorn/drawing.h"
#include "zorn/profile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("storage-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}

// A file of `sections` unknown sections after `header`, then the host's own variables.
std::filesystem::path Generated(const std::string& name, const std::string& header,
                                std::int64_t count) {
    const auto sections = static_cast<std::size_t>(count);
    const auto path = Folder() / (name + std::to_string(sections));
    std::ofstream out(path, std::ios::binary);
    out << header << '\n';
    for (std::size_t i = 0; i < sections; ++i) {
        out << "[Tool data " << i << "]\n";
        if (i % 2 == 0) {
            out << "key=" << i << '\n';
        }
    }
    out << "[Variables]\n";
    return path;
}

void SetShort(const wchar_t* name, short value) {
    ResultBuffer buffer;
    buffer.type = IX_RTSHORT;
    buffer.shortValue = value;
    ixedSetVar(name, &buffer);
}

// Seconds of each measure by number of sections, for the linearity counters.
std::map<std::string, std::map<std::size_t, double>> seconds;

void Report(benchmark::State& state, const std::string& measure, std::size_t sections,
            double total) {
    const double each = total / static_cast<double>(state.iterations());
    seconds[measure][sections] = each;
    state.counters[measure + "_ms"] = each * 1e3;
    const auto tenth = seconds[measure].find(sections / 10);
    if (tenth != seconds[measure].end()) {
        state.counters["tenth_" + measure + "_ms"] = tenth->second * 1e3;
        state.counters["vs_tenth_" + measure] = each / tenth->second;
    }
}

// Per iteration: `read` timed, then `change` untimed, then `write` timed; reported as the
// two measures named.
template <class Read, class Change, class Write>
void ReadChangeWrite(benchmark::State& state, const std::string& readName, Read read, Change change,
                     const std::string& writeName, Write write) {
    const auto sections = static_cast<std::size_t>(state.range(0));
    zorn::SetOutputSink([](const std::wstring&) {});
    double readTotal = 0.0;
    double writeTotal = 0.0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const bool readOk = read(sections);
        readTotal += Seconds(start);
        change();
        start = Clock::now();
        const bool written = write();
        writeTotal += Seconds(start);
        if (!readOk || !written) {
            state.SkipWithError("the host refused the file");
            break;
        }
    }
    zorn::SetOutputSink(nullptr);
    Report(state, readName, sections, readTotal);
    Report(state, writeName, sections, writeTotal);
}

void DrawingOpenAndSave(benchmark::State& state) {
    const auto path = Generated("plan.dwg", "ZORN DRAWING 1", state.range(0));
    short units = 1;
    ReadChangeWrite(
        state, "open", [&](std::size_t) { return zorn::OpenDrawing(path); },
        [&] { SetShort(L"LUNITS", units = static_cast<short>(units % 4 + 1)); }, "save",
        [] { return zorn::SaveDrawing(std::nullopt); });
}

void ProfileLoadAndWrite(benchmark::State& state) {
    const auto path = Generated("profile", "ZORN PROFILE 1", state.range(0));
    short mode = 0;
    ReadChangeWrite(
        state, "load", [&](std::size_t) { return zorn::UseProfile(path), true; },
        [&] { SetShort(L"DRAGMODE", mode = static_cast<short>((mode + 1) % 3)); }, "write",
        [] { return zorn::SaveProfile(true); });
}

// The generated files go with the program.
const struct RemoveFolder {
    RemoveFolder() { Folder(); } // made first, so that it is still there at the end
    ~RemoveFolder() {
        std::error_code error;
        std::filesystem::remove_all(Folder(), error);
    }
} removeFolder;

BENCHMARK(DrawingOpenAndSave)->Arg(6000)->Arg(60000)->Arg(600000)->Unit(benchmark::kMillisecond);
BENCHMARK(ProfileLoadAndWrite)->Arg(6000)->Arg(60000)->Arg(600000)->Unit(benchmark::kMillisecond);

} // namespace

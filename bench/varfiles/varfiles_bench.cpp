// Save and restore of 10 k and 100 k variables beside the load of a catalogue of as many
// entries, in the same iteration. The catalogue repeats the shipped one, so that every saved
// variable is one the host knows and restore really sets it. Counters: restore's and save's
// time over the load's ("restore_vs_load", "save_vs_load"), and each over its time for a
// tenth of the entries ("restore_vs_tenth", "save_vs_tenth"; linear is 10), with those
// times ("tenth_restore_ms", "tenth_save_ms").
#include "dialog/Korvel.h"
#include "module/ModuleEntry.h"

#include "zorn/unit_settings.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

CString Wide(const std::filesystem::path& path) {
    const std::string text = path.string();
    return CString(std::wstring(text.begin(), text.end()).c_str());
}

class Folder {
public:
    Folder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "varfiles-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::abort();
        }
        path = pattern;
    }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

const Folder& TheFolder() {
    static const Folder folder;
    return folder;
}

// The shipped entries, one after the other, until there are `entries` of them.
std::filesystem::path Catalogue(std::size_t entries) {
    const std::filesystem::path path = TheFolder().path / ("korvel-" + std::to_string(entries));
    std::ifstream shipped(std::filesystem::path(KORVEL_SUPPORT_DIR) / "korvel.dat");
    std::vector<std::string> lines;
    for (std::string line; std::getline(shipped, line);) {
        lines.push_back(line);
    }
    std::ofstream out(path, std::ios::binary);
    for (std::size_t written = 0; written < entries && lines.size() >= 2;) {
        for (std::size_t i = 0; i + 1 < lines.size() && written < entries; i += 2, ++written) {
            out << lines[i] << "\r\n" << lines[i + 1] << "\r\n";
        }
    }
    return path;
}

// The browser as its module loads it, its list a real list box outside any dialog.
class Browser {
public:
    Browser() {
        list = CreateWindowExW(0, WC_LISTBOXW, L"", WS_POPUP | LBS_EXTENDEDSEL, 0, 0, 30, 20,
                               nullptr, nullptr, nullptr, nullptr);
        dialog.variableList.Attach(list);
    }
    ~Browser() {
        dialog.variableList.Detach();
        DestroyWindow(list);
    }
    // Every record in the list, one item selected: a save then takes the whole list.
    void FillList() {
        POSITION position = dialog.records.GetHeadPosition();
        while (position != nullptr) {
            CObject* record = dialog.records.GetNext(position);
            const int item = dialog.variableList.AddString(L"");
            dialog.variableList.SetItemDataPtr(item, record);
        }
        dialog.variableList.SetSel(0, TRUE);
    }

    ResourceScope scope;
    CKorvel dialog;
    HWND list = nullptr;
};

struct Times {
    double load = 0.0;
    double save = 0.0;
    double restore = 0.0;
};
std::map<std::size_t, Times> timesByEntries;

void SaveAndRestoreBesideLoad(benchmark::State& state) {
    const auto entries = static_cast<std::size_t>(state.range(0));
    const std::filesystem::path catalogue = Catalogue(entries);
    const std::filesystem::path saved = TheFolder().path / "bench.svf";
    Times total;
    for (auto _ : state) {
        Browser browser;
        browser.dialog.cataloguePath = Wide(catalogue);
        Clock::time_point start = Clock::now();
        if (!browser.dialog.LoadCatalogue()) {
            state.SkipWithError("the catalogue did not load");
            return;
        }
        const double load = Seconds(start);
        browser.FillList();
        start = Clock::now();
        browser.dialog.WriteSaveFile(Wide(saved));
        const double save = Seconds(start);
        start = Clock::now();
        if (!browser.dialog.RestoreFromFile(Wide(saved))) {
            state.SkipWithError("the save file did not restore");
            return;
        }
        const double restore = Seconds(start);
        total.load += load;
        total.save += save;
        total.restore += restore;
        state.SetIterationTime(load + save + restore);
    }
    const double iterations = static_cast<double>(state.iterations());
    Times& mean = timesByEntries[entries];
    mean = {total.load / iterations, total.save / iterations, total.restore / iterations};
    state.counters["load_ms"] = mean.load * 1e3;
    state.counters["save_ms"] = mean.save * 1e3;
    state.counters["restore_ms"] = mean.restore * 1e3;
    state.counters["save_vs_load"] = mean.save / mean.load;
    state.counters["restore_vs_load"] = mean.restore / mean.load;
    const auto tenth = timesByEntries.find(entries / 10);
    if (tenth != timesByEntries.end()) {
        state.counters["tenth_save_ms"] = tenth->second.save * 1e3;
        state.counters["tenth_restore_ms"] = tenth->second.restore * 1e3;
        state.counters["save_vs_tenth"] = mean.save / tenth->second.save;
        state.counters["restore_vs_tenth"] = mean.restore / tenth->second.restore;
    }
    std::ifstream file(saved, std::ios::binary);
    std::size_t lines = 0;
    for (std::string line; std::getline(file, line);) {
        ++lines;
    }
    state.counters["saved_lines"] = static_cast<double>(lines);
}

BENCHMARK(SaveAndRestoreBesideLoad)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

struct Setup {
    Setup() {
        platform::SetHostModuleFolder(KORVEL_BIN_DIR);
        resourceLibrary = LoadLibraryW(L"IxTreskoRes.dll");
        if (resourceLibrary == nullptr) {
            std::abort();
        }
        zorn::units::SetVariableAccess({&ixedGetVar, &zorn_free});
        // The restore log, were there one, lands in the current folder.
        std::filesystem::current_path(TheFolder().path);
    }
};
const Setup setup;

} // namespace

BENCHMARK_MAIN();

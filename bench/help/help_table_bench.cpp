// A help page that holds one large table (200 columns, 2 000 rows), in the help window on
// the headless display: opening it (read, laid out, shown) and one key that scrolls it.
// Counters: milliseconds to open ("open_ms") and per key ("key_ms"), for tables of a tenth
// as many rows too ("tenth_open_ms", "vs_tenth_open"; linear is 10).
#include "help_viewer.h"
#include "help_window.h"

#include "platform/window_system.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
using platform::hhctrl::HelpViewer;

constexpr int kColumns = 200;

class OnePage : public platform::hhctrl::TopicSource {
public:
    explicit OnePage(std::string html) : html_(std::move(html)) {}
    std::optional<std::string> ReadTopic(std::string_view) const override { return html_; }

private:
    std::string html_;
};

std::string TablePage(int rows) {
    std::string html = "<html><head><title>Table</title></head><body><h1>Values</h1><table>";
    for (int r = 0; r < rows; ++r) {
        html += "<tr>";
        for (int c = 0; c < kColumns; ++c) {
            html += (r == 0 ? "<th>C" : "<td>") + std::to_string(r * c % 1000) +
                    (r == 0 ? "</th>" : "</td>");
        }
        html += "</tr>\n";
    }
    return html + "</table><p>The end.</p></body></html>";
}

double Seconds(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::map<std::int64_t, double> openSeconds;

HWND Open(const std::string& page) {
    // As the help entry makes it: laid out when the window gives its size.
    auto viewer = std::make_unique<HelpViewer>(std::make_unique<OnePage>(page), 0, 1);
    if (!viewer->Open("/table.htm")) {
        return nullptr;
    }
    const HWND window = platform::hhctrl::OpenHelpWindow(nullptr, std::move(viewer));
    platform::ui::RefreshScreen();
    return window;
}

void BM_LargeTablePage(benchmark::State& state) {
    const std::string page = TablePage(static_cast<int>(state.range(0)));
    double open = 0.0;
    double keys = 0.0;
    int keyCount = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        const HWND window = Open(page);
        open += Seconds(start);
        if (window == nullptr) {
            state.SkipWithError("the page did not open");
            return;
        }
        const HWND view = GetFocus();
        for (const UINT key : {VK_DOWN, VK_NEXT, VK_DOWN, VK_UP, VK_PRIOR, VK_TAB}) {
            start = Clock::now();
            SendMessageW(view, WM_KEYDOWN, key, 0);
            platform::ui::RefreshScreen();
            keys += Seconds(start);
            ++keyCount;
        }
        DestroyWindow(window);
    }
    HelpViewer measured(std::make_unique<OnePage>(page), 76, 20);
    measured.Open("/table.htm");
    state.counters["page_lines"] = static_cast<double>(measured.Page().lines.size());
    const double each = open / static_cast<double>(state.iterations());
    openSeconds[state.range(0)] = each;
    state.counters["open_ms"] = each * 1e3;
    state.counters["key_ms"] = keys / keyCount * 1e3;
    if (const auto tenth = openSeconds.find(state.range(0) / 10); tenth != openSeconds.end()) {
        state.counters["tenth_open_ms"] = tenth->second * 1e3;
        state.counters["vs_tenth_open"] = each / tenth->second;
    }
}
BENCHMARK(BM_LargeTablePage)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

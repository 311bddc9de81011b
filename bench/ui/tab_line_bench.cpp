// A description of one line of N tabs shown in a multi-line, read-only edit with tab stops,
// as the browser shows a variable's description, on the headless display: the text set, laid
// out and drawn, for N from 20 000 to 200 000. Counters: milliseconds each time it is shown
// ("shown_ms"), the same for a tenth of the tabs ("tenth_ms") and the ratio ("vs_tenth",
// linear is 10).
#include "platform/window_system.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

const platform::res::DialogItem kDialogItems[] = {
    {L"Edit", L"", 10, 4, 4, 200, 64,
     WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, 0},
};
const platform::res::DialogTemplate kDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 210, 80, L"Bench", kDialogItems, 1};

INT_PTR CALLBACK Proc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

std::map<std::int64_t, double> shownSeconds;

void BM_TabLineShown(benchmark::State& state) {
    const HWND dialog = CreateDialogIndirectParamW(nullptr, &kDialog, nullptr, &Proc, 0);
    ShowWindow(dialog, SW_SHOW);
    const HWND edit = GetDlgItem(dialog, 10);
    const int stop = 14; // the browser's
    SendMessageW(edit, EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&stop));
    const std::wstring tabs(static_cast<std::size_t>(state.range(0)), L'\t');
    const std::wstring texts[] = {L"x" + tabs, L"y" + tabs}; // a change each time
    double total = 0.0;
    int shown = 0;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        SetWindowTextW(edit, texts[shown++ % 2].c_str());
        platform::ui::RefreshScreen();
        total += std::chrono::duration<double>(Clock::now() - start).count();
    }
    DestroyWindow(dialog);
    const double each = total / static_cast<double>(state.iterations());
    shownSeconds[state.range(0)] = each;
    state.counters["shown_ms"] = each * 1e3;
    if (const auto tenth = shownSeconds.find(state.range(0) / 10); tenth != shownSeconds.end()) {
        state.counters["tenth_ms"] = tenth->second * 1e3;
        state.counters["vs_tenth"] = each / tenth->second;
    }
}
BENCHMARK(BM_TabLineShown)
    ->Arg(20000)
    ->Arg(50000)
    ->Arg(100000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

// One keystroke in a dialog that holds a list of 100 000 items, on the terminal display:
// the key handled, the screen composed and the changes written to the terminal.
//
// The counters give what one keystroke wrote: cells, rows compared and bytes, against the
// screen's cells.
#include "file_terminal.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/styles.h"
#include "win/window.h"
#include "platform/window_system.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace ui = platform::ui;

constexpr int kWidth = 100;
constexpr int kHeight = 30;
constexpr int kItems = 100000;
constexpr WORD kNameEdit = 100;
constexpr WORD kList = 101;

const std::array<platform::res::DialogItem, 4> kControls = {{
    {L"Edit", L"", kNameEdit, 8, 8, 160, 8, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL, 0},
    {L"ListBox", L"", kList, 8, 24, 300, 144,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_NOTIFY | LBS_EXTENDEDSEL, 0},
    {L"Button", L"OK", IDOK, 80, 176, 40, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
     0},
    {L"Button", L"Cancel", IDCANCEL, 180, 176, 40, 12,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
}};

const platform::res::DialogTemplate kDialog = {
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
    0,
    0,
    0,
    316,
    196,
    L"Variables",
    kControls.data(),
    static_cast<UINT>(kControls.size()),
};

// Names that differ from their neighbours all along, as variable names do, so that a
// scrolled list changes most of its cells.
std::wstring ItemText(int index) {
    std::uint32_t state = static_cast<std::uint32_t>(index) * 2654435761u + 12345u;
    std::wstring name;
    for (int i = 0; i < 8 + index % 5; ++i) {
        state = state * 1103515245u + 12345u;
        name += static_cast<wchar_t>(L'A' + (state >> 16) % 26);
    }
    return name + L"\tDrawing\tInteger";
}

INT_PTR DialogProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message != WM_INITDIALOG) {
        return FALSE;
    }
    for (int i = 0; i < kItems; ++i) {
        const std::wstring item = ItemText(i);
        SendDlgItemMessageW(dialog, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    }
    return TRUE;
}

// The terminal, the window system on it and the dialog, made once.
class Scene {
public:
    Scene() : terminal_(kWidth, kHeight) {
        ui::SetDisplay(&terminal_.display());
        dialog_ = CreateDialogIndirectParamW(nullptr, &kDialog, nullptr, DialogProc, 0);
        ui::RefreshScreen();
    }

    ~Scene() {
        DestroyWindow(dialog_);
        ui::SetDisplay(nullptr);
    }

    HWND dialog() const { return dialog_; }
    platform::terminal::FileTerminal& terminal() { return terminal_; }

private:
    platform::terminal::FileTerminal terminal_;
    HWND dialog_ = nullptr;
};

Scene& TheScene() {
    static Scene scene;
    return scene;
}

ui::InputEvent KeyOf(ui::Key key, char32_t ch = 0) {
    ui::InputEvent event;
    event.kind = ui::InputEvent::Kind::Key;
    event.key = key;
    event.ch = ch;
    return event;
}

HWND List();

// The list back at its top, out of the time measured, once the keys near its end: a key at
// the end would change nothing.
void RewindListNearItsEnd(benchmark::State& state) {
    if (SendMessageW(List(), LB_GETCARETINDEX, 0, 0) < kItems - 100) {
        return;
    }
    state.PauseTiming();
    SendMessageW(List(), LB_SETCARETINDEX, 0, FALSE);
    SendMessageW(List(), LB_SETTOPINDEX, 0, 0);
    ui::RefreshScreen();
    state.ResumeTiming();
}

// Runs `keys` in turn, one per iteration, each followed by the screen's refresh.
void Keystrokes(benchmark::State& state, HWND focus, const std::vector<ui::InputEvent>& keys) {
    Scene& scene = TheScene();
    SetFocus(focus);
    ui::RefreshScreen();
    const long long bytesBefore = scene.terminal().BytesWritten();
    long long cells = 0;
    long long rows = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        ui::DispatchInput(keys[next]);
        ui::RefreshScreen();
        next = (next + 1) % keys.size();
        cells += scene.terminal().display().lastPresent().cellsWritten;
        rows += scene.terminal().display().lastPresent().rowsCompared;
        RewindListNearItsEnd(state);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["cells/key"] = static_cast<double>(cells) / n;
    state.counters["rows/key"] = static_cast<double>(rows) / n;
    state.counters["bytes/key"] =
        static_cast<double>(scene.terminal().BytesWritten() - bytesBefore) / n;
    state.counters["screen_cells"] = kWidth * kHeight;
}

HWND List() {
    return GetDlgItem(TheScene().dialog(), kList);
}

// Down from the top of the list, then on through it: past the first screenful every key
// scrolls the whole list by one item, which is the most a key changes.
void BM_ListDownScrolls(benchmark::State& state) {
    SendMessageW(List(), LB_SETCARETINDEX, 0, FALSE);
    Keystrokes(state, List(), {KeyOf(ui::Key::Down)});
}
BENCHMARK(BM_ListDownScrolls);

// Down and Up in turn within the shown items: only the two items change.
void BM_ListDownUpInView(benchmark::State& state) {
    SendMessageW(List(), LB_SETTOPINDEX, 5000, 0);
    SendMessageW(List(), LB_SETCARETINDEX, 5003, FALSE);
    Keystrokes(state, List(), {KeyOf(ui::Key::Down), KeyOf(ui::Key::Up)});
}
BENCHMARK(BM_ListDownUpInView);

// PageDown through the list: a new page of items each key.
void BM_ListPageDown(benchmark::State& state) {
    SendMessageW(List(), LB_SETCARETINDEX, 0, FALSE);
    Keystrokes(state, List(), {KeyOf(ui::Key::PageDown)});
}
BENCHMARK(BM_ListPageDown);

// A character typed and taken back in the dialog's edit field.
void BM_EditTypeAndBackspace(benchmark::State& state) {
    Keystrokes(state, GetDlgItem(TheScene().dialog(), kNameEdit),
               {KeyOf(ui::Key::Character, U'x'), KeyOf(ui::Key::Backspace)});
}
BENCHMARK(BM_EditTypeAndBackspace);

} // namespace

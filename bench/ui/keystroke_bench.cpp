// One keystroke in a dialog that holds a list of 100 000 items, on the headless display:
// the key's messages, the list's selection change and its notification, and the redraw of
// the screen.
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/window.h"
#include "platform/window_system.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kItems = 100000;

// The benchmarks find the controls by these ids: 10 is the edit field, 11 the list.
const platform::res::DialogItem kDialogItems[] = {
    {L"Edit", L"", 10, 4, 8, 120, 8, WS_VISIBLE | WS_TABSTOP, 0},
    {L"ListBox", L"", 11, 4, 24, 120, 120,
     WS_VISIBLE | WS_TABSTOP | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_EXTENDEDSEL, 0},
};
// The closing 2 is the number of entries in kDialogItems and has to change with them.
const platform::res::DialogTemplate kDialog{
    WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 0, 140, 160, L"Bench", kDialogItems, 2};

int notifications = 0;

// A control's WM_COMMAND carries the notification code in the high word of wParam, so selection
// changes are counted there. TRUE for WM_INITDIALOG leaves the initial focus to the dialog
// manager.
INT_PTR CALLBACK Proc(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && HIWORD(wParam) == LBN_SELCHANGE) {
        ++notifications;
    }
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

// Fills the list with all its items before returning. The benchmarks call it ahead of their loops,
// so this cost is not in the time measured, though it is paid again whenever the library reruns a
// benchmark function to settle its iteration count.
HWND MakeDialog() {
    const HWND dialog = CreateDialogIndirectParamW(nullptr, &kDialog, nullptr, &Proc, 0);
    ShowWindow(dialog, SW_SHOW);
    const HWND list = GetDlgItem(dialog, 11);
    for (int i = 0; i < kItems; ++i) {
        const std::wstring text = L"VARIABLE" + std::to_wstring(i);
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return dialog;
}

platform::ui::InputEvent KeyOf(platform::ui::Key key, char32_t ch = 0) {
    platform::ui::InputEvent event;
    event.kind = platform::ui::InputEvent::Kind::Key;
    event.key = key;
    event.ch = ch;
    return event;
}

void BM_ArrowKeyInTheList(benchmark::State& state) {
    const HWND dialog = MakeDialog();
    const HWND list = GetDlgItem(dialog, 11);
    SetFocus(list);
    // Selection and caret both start at item 50000, far from either end of the list.
    SendMessageW(list, LB_SETSEL, TRUE, kItems / 2);
    SendMessageW(list, LB_SETCARETINDEX, kItems / 2, FALSE);
    bool down = true;
    for (auto _ : state) {
        // Down moves to item 50001 and the next Up back to 50000, so however many iterations run,
        // the caret does not drift to an end where a key would change nothing.
        platform::ui::DispatchInput(KeyOf(down ? platform::ui::Key::Down : platform::ui::Key::Up));
        platform::ui::RefreshScreen();
        down = !down;
    }
    benchmark::DoNotOptimize(notifications);
    DestroyWindow(dialog);
}
BENCHMARK(BM_ArrowKeyInTheList)->Unit(benchmark::kMicrosecond);

void BM_CharacterTypedBesideTheList(benchmark::State& state) {
    const HWND dialog = MakeDialog();
    SetFocus(GetDlgItem(dialog, 10));
    for (auto _ : state) {
        platform::ui::DispatchInput(KeyOf(platform::ui::Key::Character, U'a'));
        // Takes the typed character out again, so the text does not grow with the iterations. One
        // iteration is thus two keys and one redraw.
        platform::ui::DispatchInput(KeyOf(platform::ui::Key::Backspace));
        platform::ui::RefreshScreen();
    }
    DestroyWindow(dialog);
}
BENCHMARK(BM_CharacterTypedBesideTheList)->Unit(benchmark::kMicrosecond);

void BM_ShiftEndSelectsTheRest(benchmark::State& state) {
    const HWND dialog = MakeDialog();
    const HWND list = GetDlgItem(dialog, 11);
    SetFocus(list);
    for (auto _ : state) {
        // Home without Shift drops the previous range and puts the anchor on the first item, so
        // the Shift+End that follows has the whole list to select again. The time covers both
        // keys.
        platform::ui::InputEvent home = KeyOf(platform::ui::Key::Home);
        platform::ui::DispatchInput(home);
        platform::ui::InputEvent end = KeyOf(platform::ui::Key::End);
        end.modifiers = platform::ui::kModShift;
        platform::ui::DispatchInput(end);
        platform::ui::RefreshScreen();
    }
    DestroyWindow(dialog);
}
BENCHMARK(BM_ShiftEndSelectsTheRest)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();

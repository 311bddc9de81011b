// The host's window in the terminal with a dialog over it, for the tests that drive both in a
// real terminal: a dialog with a name field, a list and OK and Cancel opens at the start;
// what it ends with goes to the command history, and the command line runs until QUIT.
#include "platform/window_system.h"
#include "terminal/terminal_display.h"
#include "win/controls.h"
#include "win/dialogs.h"
#include "win/styles.h"
#include "win/window.h"
#include "zorn/command_line.h"
#include "zorn/host_window.h"

#include <array>
#include <cstdio>
#include <exception>
#include <string>

namespace {

constexpr WORD kNameEdit = 100;
constexpr WORD kList = 101;
// Far more items than the list has room for, so it has something to scroll.
constexpr int kListItems = 200;

// The order of the items is the order in which Tab visits them. The label is no tab stop itself
// and has to stand right before the edit field, because its mnemonic moves the focus to the
// control that follows.
const std::array<platform::res::DialogItem, 5> kItems = {{
    {L"Static", L"&Name:", 0xFFFF, 8, 8, 40, 8, WS_CHILD | WS_VISIBLE, 0},
    {L"Edit", L"", kNameEdit, 52, 8, 120, 8, WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL,
     0},
    {L"ListBox", L"", kList, 8, 24, 164, 64,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_BORDER | LBS_NOTIFY, 0},
    {L"Button", L"&OK", IDOK, 40, 96, 40, 12, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
     0},
    {L"Button", L"&Cancel", IDCANCEL, 100, 96, 40, 12,
     WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, 0},
}};

// The template only points at the items, so they must live as long as it is used. At 180 by 116 it
// leaves 8 units to the right of the list, which ends at 172, and 8 below the buttons, which end
// at 108.
const platform::res::DialogTemplate kDialog = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CENTER,
    0,
    0,
    0,
    180,
    116,
    L"Terminal test dialog",
    kItems.data(),
    static_cast<UINT>(kItems.size()),
};

std::wstring TextOf(HWND dialog, int id) {
    wchar_t text[256] = {};
    // The size passed includes the terminating null, so a longer text is cut to 255 characters.
    GetDlgItemTextW(dialog, id, text, static_cast<int>(std::size(text)));
    return text;
}

std::wstring SelectedItem(HWND dialog) {
    const LRESULT index = SendDlgItemMessageW(dialog, kList, LB_GETCURSEL, 0, 0);
    // The list box answers with a negative value when nothing is selected, which must not be used
    // as an index.
    if (index < 0) {
        return L"none";
    }
    wchar_t text[256] = {};
    // This message takes no buffer size, so the buffer must hold the longest item; "Item 200"
    // needs nine characters with its null.
    SendDlgItemMessageW(dialog, kList, LB_GETTEXT, static_cast<WPARAM>(index),
                        reinterpret_cast<LPARAM>(text));
    return text;
}

INT_PTR DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        for (int i = 1; i <= kListItems; ++i) {
            const std::wstring item = L"Item " + std::to_wstring(i);
            SendDlgItemMessageW(dialog, kList, LB_ADDSTRING, 0,
                                reinterpret_cast<LPARAM>(item.c_str()));
        }
        // Indexes count from 0 and the labels from 1: "Item 1" starts out selected, and two steps
        // down reach index 2, "Item 3".
        SendDlgItemMessageW(dialog, kList, LB_SETCURSEL, 0, 0);
        // TRUE leaves it to the dialog manager to focus the first tab stop, the name field.
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) == IDOK) {
            zorn::PrintLine(L"Dialog: OK, name=" + TextOf(dialog, kNameEdit) + L", item=" +
                            SelectedItem(dialog));
            EndDialog(dialog, IDOK);
            return TRUE;
        }
        // Escape comes in as this same command, so the key and the button share one path.
        if (LOWORD(wParam) == IDCANCEL) {
            zorn::PrintLine(L"Dialog: Cancel");
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace

int main() {
    try {
        platform::terminal::TerminalDisplay display;
        // The display is registered by address before the host window is created, and taken back
        // before this block destroys it.
        platform::ui::SetDisplay(&display);
        const HWND host = zorn::CreateHostWindow();
        platform::ui::SetHostWindow(host);
        SetFocus(host);
        // Returns only after EndDialog, so the dialog's result line is printed before the loop
        // below starts.
        DialogBoxIndirectParamW(nullptr, &kDialog, host, DialogProc, 0);
        MSG message;
        // GetMessageW gives zero for WM_QUIT, which ends the loop.
        while (GetMessageW(&message, nullptr, 0, 0)) {
            DispatchMessageW(&message);
        }
        // The shutdown undoes the setup in reverse: the host window is unregistered before it is
        // destroyed, and the display goes last.
        platform::ui::SetHostWindow(nullptr);
        DestroyWindow(host);
        platform::ui::SetDisplay(nullptr);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "terminal_dialog_demo: %s\n", error.what());
        return 1;
    }
}

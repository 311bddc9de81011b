/*
 * Reads the state of real windows through system calls and messages and turns it into the JSON of
 * a dump. DumpRealWindow collects the window's own data, its direct children in z-order and, for a
 * pop-up menu, the menu's items, then hands the whole to WindowDumpJson. TopmostThreadWindow finds
 * a window to dump among those of the calling thread. Nothing is kept between calls, so each dump
 * shows the windows as they are at that moment.
 */
#include "real_window_dump.h"

#include "automation/list_box_dump.h"
#include "automation/window_dump_json.h"

namespace platform::ui {
namespace {

constexpr UINT kMenuGetHandle = 0x01E1; // MN_GETHMENU, sent to a pop-up menu's window

std::array<long, 4> Rect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

// WM_GETTEXT, not GetWindowTextW: the latter gives nothing of some controls.
std::wstring TextOf(HWND window) {
    const auto length = SendMessageW(window, WM_GETTEXTLENGTH, 0, 0);
    // The extra unit holds the terminating zero that WM_GETTEXT writes.
    std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
    const auto copied =
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    // The reported length may exceed the real one, so the number of units copied decides the final
    // size.
    text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
    return text;
}

// A combo box's choices as a list's items, the chosen one selected: the file dialogs' filter
// choice is one on Windows.
DumpedList ReadComboBox(HWND box) {
    // A failed count is -1 and gives an empty list. With no choice made, current is -1 too and no
    // item is marked as selected.
    const auto count = static_cast<int>(SendMessageW(box, CB_GETCOUNT, 0, 0));
    const auto current = static_cast<int>(SendMessageW(box, CB_GETCURSEL, 0, 0));
    DumpedList out;
    for (int i = 0; i < count; ++i) {
        const auto length = SendMessageW(box, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
        SendMessageW(box, CB_GETLBTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
        out.items.push_back({std::move(text), i == current});
    }
    out.caret = current;
    out.top = static_cast<long>(SendMessageW(box, CB_GETTOPINDEX, 0, 0));
    return out;
}

DumpedControl Control(HWND control) {
    DumpedControl out;
    out.id = GetDlgCtrlID(control);
    out.className = ClassNameOf(control);
    out.text = TextOf(control);
    out.enabled = IsWindowEnabled(control) != FALSE;
    out.visible = IsWindowVisible(control) != FALSE;
    out.rect = Rect(control);
    if (out.className == L"ListBox") {
        out.list = ReadListBox(control);
    } else if (out.className == L"ComboBox") {
        out.list = ReadComboBox(control);
    }
    return out;
}

std::vector<DumpedMenuItem> MenuItems(HMENU menu) {
    std::vector<DumpedMenuItem> out;
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        wchar_t text[256] = {};
        // Built anew for each item, because the call replaces cch with the length of the text it
        // found, and the next item would then have that as its buffer size.
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_ID | MIIM_STATE | MIIM_STRING;
        info.dwTypeData = text;
        info.cch = 255;
        // TRUE makes i a position rather than a command id, so separators and items sharing an id
        // are reached as well.
        if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) {
            continue;
        }
        if ((info.fType & MFT_SEPARATOR) != 0) {
            out.push_back({true, 0, {}, false});
        } else {
            out.push_back({false, info.wID, text, (info.fState & MFS_DISABLED) == 0});
        }
    }
    return out;
}

} // namespace

HWND TopmostThreadWindow() {
    const DWORD thread = GetCurrentThreadId();
    // The walk starts at the top of the desktop's z-order and goes down, so the first visible
    // window of this thread is its topmost one.
    for (HWND w = GetTopWindow(nullptr); w != nullptr; w = GetWindow(w, GW_HWNDNEXT)) {
        if (GetWindowThreadProcessId(w, nullptr) == thread && IsWindowVisible(w)) {
            return w;
        }
    }
    return nullptr;
}

std::wstring ClassNameOf(HWND window) {
    wchar_t name[256] = {};
    // GetClassNameW returns 0 on failure, which gives an empty name.
    return std::wstring(name, static_cast<std::size_t>(GetClassNameW(window, name, 256)));
}

std::string DumpRealWindow(HWND window) {
    DumpedWindow out;
    out.caption = TextOf(window);
    out.className = ClassNameOf(window);
    out.rect = Rect(window);
    const HWND focus = GetFocus();
    // IsChild accepts descendants at any depth but not the window itself. The focus can therefore
    // be the id of a nested control that is not in the list of controls, such as the edit field
    // inside a combo box.
    if (focus != nullptr && IsChild(window, focus)) {
        out.focus = GetDlgCtrlID(focus);
    }
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        out.controls.push_back(Control(child));
    }
    // A pop-up menu's items are not child windows, so the loop above finds none of them; they are
    // read from the menu handle that the window returns.
    if (out.className == L"#32768") {
        out.menu = MenuItems(reinterpret_cast<HMENU>(SendMessageW(window, kMenuGetHandle, 0, 0)));
    }
    return WindowDumpJson(out);
}

} // namespace platform::ui

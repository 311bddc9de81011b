/*
 * Shows a menu as a popup window with one row per item and runs a modal loop until something is
 * chosen or the menu is dismissed. TrackPopupMenu places and creates the window and puts the
 * menu's handle in its PopupState. PopupProc turns keys, mouse messages and the automation's
 * command into changes of that state, and the loop's end test watches it. The menu may be
 * destroyed while it is shown, so the items are looked up by handle each time instead of being
 * kept.
 */
#include "core/builtin_classes.h"
#include "core/modal_loop.h"
#include "core/private_messages.h"
#include "core/window_class.h"
#include "core/window_table.h"
#include "menus/menu_table.h"
#include "platform/painter.h"
#include "platform/window_system.h"
#include "screen/theme.h"
#include "win/menus.h"
#include "win/runtime.h"
#include "win/window.h"
#include "wrapping/wrap.h"

#include <algorithm>

using namespace platform::ui;

namespace {

// Highlighted is a row index, or -1 for none. Done ends the modal loop; chosen is the command it
// ends with, and 0 means it was dismissed without one.
struct PopupState : ClassStateOf<PopupState> {
    HMENU menu = nullptr;
    int highlighted = -1;
    UINT chosen = 0;
    bool done = false;
};

// Null once the menu has been destroyed; callers must check before using it. Don't keep the
// pointer across messages.
const std::vector<MenuItemData>* ItemsOf(const PopupState& state) {
    const MenuData* data = FindMenu(state.menu);
    return data ? &data->items : nullptr;
}

// A disabled item closes the menu without a command; a sub-menu's item does nothing.
void Choose(PopupState& state, int index) {
    const auto* items = ItemsOf(state);
    if (items == nullptr || index < 0 || index >= static_cast<int>(items->size())) {
        return;
    }
    const MenuItemData& item = (*items)[static_cast<std::size_t>(index)];
    if (item.IsSeparator() || item.popup != nullptr) {
        return;
    }
    // Id 0 is how "no command" is told to TrackPopupMenu, so an item whose own id is 0 ends the
    // menu the same way.
    state.chosen = item.IsEnabled() ? item.id : 0;
    state.done = true;
}

// Moves the highlight to the next item that isn't a separator, wrapping round at both ends. In a
// menu of separators alone, the loop gives up after one round and the highlight stays.
void Step(PopupState& state, int direction) {
    const auto* items = ItemsOf(state);
    if (items == nullptr || items->empty()) {
        return;
    }
    const int count = static_cast<int>(items->size());
    // With nothing highlighted, Up starts from the last item.
    int at = state.highlighted < 0 && direction < 0 ? count : state.highlighted;
    for (int n = 0; n < count; ++n) {
        // The remainder of a negative number is negative in C++, hence the added count: from row 0
        // of 5 going up, -1 % 5 = -1, then (-1 + 5) % 5 = 4. Going down from -1 gives row 0.
        at = ((at + direction) % count + count) % count;
        if (!(*items)[static_cast<std::size_t>(at)].IsSeparator()) {
            state.highlighted = at;
            return;
        }
    }
}

// The letter after the first single `&` ("&&" is an ampersand); an item without one has no
// letter.
wchar_t MnemonicOf(const std::wstring& text) {
    // Continuing at + 2 steps over both characters of "&&": in "A&&B &C" the pair at 1 is skipped
    // and the mark at 5 gives 'C'. A lone "&" at the end marks nothing.
    for (std::size_t at = text.find(L'&'); at != std::wstring::npos && at + 1 < text.size();
         at = text.find(L'&', at + 2)) {
        if (text[at + 1] != L'&') {
            return text[at + 1];
        }
    }
    return 0;
}

// The first item with the letter, enabled or not, as if highlighted and chosen.
void ChooseByCharacter(PopupState& state, wchar_t ch) {
    const auto* items = ItemsOf(state);
    for (std::size_t i = 0; items != nullptr && i < items->size(); ++i) {
        const wchar_t letter = MnemonicOf((*items)[i].text);
        // Compared in upper case, so the case of the typed key doesn't matter. An item that opens
        // a sub-menu gets highlighted, but Choose leaves the menu up.
        if (letter != 0 && PlatformToUpper(letter) == PlatformToUpper(ch)) {
            state.highlighted = static_cast<int>(i);
            Choose(state, static_cast<int>(i));
            return;
        }
    }
}

LRESULT KeyDown(PopupState& state, WPARAM key) {
    switch (key) {
    case VK_UP:
        Step(state, -1);
        break;
    case VK_DOWN:
        Step(state, 1);
        break;
    case VK_HOME:
        // Starting from -1 makes the step down land on the first row, or the first one after
        // leading separators.
        state.highlighted = -1;
        Step(state, 1);
        break;
    case VK_END:
        // Going up from row 0 wraps to the last row, passing over separators at the end.
        state.highlighted = 0;
        Step(state, -1);
        break;
    case VK_RETURN:
    case VK_SPACE:
        // With nothing highlighted the index is -1, which Choose ignores, so Enter then leaves the
        // menu open.
        Choose(state, state.highlighted);
        break;
    case VK_ESCAPE:
        state.done = true;
        break;
    default:
        break;
    }
    return 0;
}

// Items are one cell high and start at the top of the client area, so the client row is the item's
// index. A point on the border or outside gives -1.
int RowAt(HWND popup, LPARAM lParam) {
    RECT client{};
    GetClientRect(popup, &client);
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    return PtInRect(&client, p) ? p.y : -1;
}

LRESULT Mouse(HWND popup, PopupState& state, UINT message, LPARAM lParam) {
    const int row = RowAt(popup, lParam);
    const bool press = message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN;
    // Outside the rows only a press dismisses; moves and releases there change nothing, so the
    // release of a click that opened the menu elsewhere leaves it up.
    if (row < 0) {
        if (press) {
            state.done = true; // a click outside dismisses the menu
        }
        return 0;
    }
    state.highlighted = row;
    const auto* items = ItemsOf(state);
    // Stricter than Choose, which closes the menu for a disabled item when Enter picks it. The
    // choice is made on release, with either button, and needs no press on the same row.
    const bool command = items != nullptr && row < static_cast<int>(items->size()) &&
                         (*items)[static_cast<std::size_t>(row)].IsCommand();
    // A click on a disabled item leaves the menu up.
    if (command && (message == WM_LBUTTONUP || message == WM_RBUTTONUP)) {
        Choose(state, row);
    }
    return 0;
}

void Paint(const PopupState& state, Painter& painter) {
    const auto* items = ItemsOf(state);
    const RECT bounds = painter.Bounds();
    for (std::size_t i = 0; items != nullptr && i < items->size(); ++i) {
        const MenuItemData& item = (*items)[i];
        const int row = static_cast<int>(i);
        if (item.IsSeparator()) {
            painter.Fill(RECT{0, row, bounds.right, row + 1}, theme::kMenu, U'─');
            continue;
        }
        CellStyle style = row == state.highlighted ? theme::kMenuHighlight : theme::kMenu;
        if (!item.IsEnabled()) {
            // Set after the highlight, so a disabled row looks the same whether highlighted or
            // not.
            style = theme::kDisabled;
        }
        painter.Fill(RECT{0, row, bounds.right, row + 1}, style);
        // The text leaves a column free on each side; the sub-menu arrow goes in the right one.
        painter.Text(1, row, WithoutMnemonics(item.text), style, bounds.right - 2);
        if (item.popup != nullptr) {
            painter.Put(bounds.right - 1, row, U'►', style);
        }
    }
}

LRESULT CALLBACK PopupProc(HWND popup, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* state = StateOf<PopupState>(popup);
    if (state == nullptr) {
        return DefWindowProcW(popup, message, wParam, lParam);
    }
    switch (message) {
    case WM_KEYDOWN:
        return KeyDown(*state, wParam);
    case WM_CHAR:
        ChooseByCharacter(*state, static_cast<wchar_t>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MOUSEMOVE:
        return Mouse(popup, *state, message, lParam);
    // Sent by the automation to choose by id. Only this menu's own enabled commands count, and
    // FALSE tells the sender that nothing was chosen.
    case kMenuChooseCommand: {
        const auto* items = ItemsOf(*state);
        for (std::size_t i = 0; items != nullptr && i < items->size(); ++i) {
            if ((*items)[i].IsCommand() && (*items)[i].id == wParam) {
                Choose(*state, static_cast<int>(i));
                return TRUE;
            }
        }
        return FALSE;
    }
    case WM_PAINT:
        // Here the paint message carries a pointer to the Painter in wParam.
        Paint(*state, *reinterpret_cast<Painter*>(wParam));
        return 0;
    case WM_CANCELMODE:
        // Closed as by Escape: nothing is chosen.
        state->done = true;
        return 0;
    default:
        return DefWindowProcW(popup, message, wParam, lParam);
    }
}

RECT PlaceMenu(const MenuData& menu, UINT flags, int x, int y) {
    int width = 4;
    for (const MenuItemData& item : menu.items) {
        // The 4 covers a border column and a margin on each side. "Open" gives 4 + 4 = 8, and 9
        // with a sub-menu arrow; the height likewise adds two border rows.
        width = std::max(width, TextWidth(WithoutMnemonics(item.text)) + 4 +
                                    (item.popup != nullptr ? 1 : 0));
    }
    const int height = static_cast<int>(menu.items.size()) + 2;
    if ((flags & TPM_RIGHTALIGN) != 0) {
        x -= width;
    } else if ((flags & TPM_CENTERALIGN) != 0) {
        x -= width / 2;
    }
    if ((flags & TPM_BOTTOMALIGN) != 0) {
        y -= height;
    } else if ((flags & TPM_VCENTERALIGN) != 0) {
        y -= height / 2;
    }
    const RECT work = WorkArea();
    const int screenWidth = work.right;
    const int screenHeight = work.bottom;
    // Pushes the menu back on screen: at x 70 with width 20 on 80 columns it moves to 60. The
    // inner max keeps the upper limit from going below 0, which std::clamp doesn't allow; a menu
    // too wide starts at column 0.
    x = std::clamp(x, 0, std::max(0, screenWidth - width));
    y = std::clamp(y, 0, std::max(0, screenHeight - height));
    return RECT{x, y, x + width, y + height};
}

} // namespace

namespace platform::ui {

// Has to run before the first TrackPopupMenu, which creates a window of this class. The factory
// gives each popup a PopupState of its own.
void RegisterPopupMenuClass() {
    RegisterWindowClass(
        WindowClass{WC_POPUPMENUW, &PopupProc, [] { return std::make_unique<PopupState>(); }});
}

} // namespace platform::ui

// With TPM_RETURNCMD it returns the chosen id, or 0 if dismissed. Otherwise it posts the choice to
// the owner and returns TRUE even when nothing was chosen. An unknown menu or owner gives FALSE.
BOOL TrackPopupMenu(HMENU menu, UINT flags, int x, int y, int, HWND owner, const RECT*) {
    const MenuData* data = FindMenu(menu);
    if (data == nullptr || !IsWindow(owner)) {
        return FALSE;
    }
    const RECT r = PlaceMenu(*data, flags, x, y);
    const HWND popup = CreateWindowExW(
        WS_EX_TOPMOST, WC_POPUPMENUW, L"", WS_POPUP | WS_BORDER | WS_VISIBLE, r.left, r.top,
        r.right - r.left, r.bottom - r.top, owner, nullptr, nullptr, nullptr);
    auto* state = StateOf<PopupState>(popup);
    if (state == nullptr) {
        return FALSE;
    }
    // Must be set before the loop starts, whose end test stops when this handle names no menu.
    state->menu = menu;
    // The window dump reads the handle from here to list the items.
    SetWindowLongPtrW(popup, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(menu));
    // It opens with nothing highlighted: the first Down goes to the first item.
    RunModalLoop(popup, ModalEnd{[popup] {
                                     // Looked up by window on every check, since a handler may
                                     // destroy the popup or its menu while the loop runs; either
                                     // one ends it.
                                     auto* s = StateOf<PopupState>(popup);
                                     return s == nullptr || s->done || !IsMenu(s->menu);
                                 },
                                 [popup] {
                                     if (auto* s = StateOf<PopupState>(popup)) {
                                         s->done = true;
                                     }
                                 }});
    // Fetched again because the popup may be gone by now, and the choice is copied before
    // DestroyWindow, as the state belongs to the window.
    state = StateOf<PopupState>(popup);
    const UINT chosen = state ? state->chosen : 0;
    DestroyWindow(popup);
    if ((flags & TPM_RETURNCMD) != 0) {
        return static_cast<BOOL>(chosen);
    }
    if (chosen != 0) {
        // Posted rather than sent, so the owner handles the command only after the popup is
        // destroyed and this call is finished.
        PostMessageW(owner, WM_COMMAND, MAKEWPARAM(chosen, 0), 0);
    }
    return TRUE;
}

/*
 * Collects a window's caption, class, rectangle, focus and direct children into a DumpedWindow and
 * has WindowDumpJson write it out. List boxes add their contents, and a popup menu adds its items,
 * read from the menu table. Nothing is changed in the windows it reads.
 */
#include "headless/window_dump.h"

#include "automation/list_box_dump.h"
#include "automation/window_dump_json.h"
#include "core/window_table.h"
#include "menus/menu_table.h"
#include "win/controls.h"
#include "win/window.h"

#include <string>

namespace platform::ui {
namespace {

std::array<long, 4> Rect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    return {r.left, r.top, r.right, r.bottom};
}

std::wstring TextOf(HWND window) {
    // The extra character makes room for the terminator that GetWindowTextW writes; the resize to
    // the copied count drops it again.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    const WindowObject* w = FindWindowObject(window);
    return w ? w->className : L"";
}

DumpedControl Control(HWND control) {
    DumpedControl out;
    out.id = GetDlgCtrlID(control);
    out.className = ClassOf(control);
    out.text = TextOf(control);
    out.enabled = IsWindowEnabled(control) != FALSE;
    out.visible = IsWindowVisible(control) != FALSE;
    out.rect = Rect(control);
    if (out.className == WC_LISTBOXW) {
        out.list = ReadListBox(control);
    }
    return out;
}

std::vector<DumpedMenuItem> MenuItems(HWND popup) {
    // The menu's handle is the window's own data; its items are what the user sees.
    const MenuData* menu =
        FindMenu(reinterpret_cast<HMENU>(GetWindowLongPtrW(popup, GWLP_USERDATA)));
    std::vector<DumpedMenuItem> out;
    // The conditional yields a temporary copy of the items, which lives until the loop ends. A
    // menu already destroyed gives an empty list.
    for (const MenuItemData& item : menu ? menu->items : std::vector<MenuItemData>{}) {
        if (item.IsSeparator()) {
            out.push_back({true, 0, {}, false});
        } else {
            out.push_back({false, item.id, item.text, item.IsEnabled()});
        }
    }
    return out;
}

} // namespace

std::string DumpWindow(HWND window) {
    DumpedWindow out;
    out.caption = TextOf(window);
    out.className = ClassOf(window);
    out.rect = Rect(window);
    const HWND focus = GetFocus();
    // Focus is reported only when it lies on a descendant; focus on the window itself or in
    // another window leaves the field unset.
    if (focus != nullptr && IsChild(window, focus)) {
        out.focus = GetDlgCtrlID(focus);
    }
    const WindowObject* w = FindWindowObject(window);
    // Only direct children are dumped, in the order the window table keeps them.
    for (HWND child : w ? w->children : std::vector<HWND>{}) {
        out.controls.push_back(Control(child));
    }
    if (out.className == WC_POPUPMENUW) {
        out.menu = MenuItems(window);
    }
    return WindowDumpJson(out);
}

} // namespace platform::ui

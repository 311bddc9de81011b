#include "headless/window_dump.h"

#include "core/window_table.h"
#include "headless/json_text.h"
#include "menus/menu_table.h"
#include "win/controls.h"
#include "win/window.h"

#include <string>

namespace platform::ui {
namespace {

// Appends each part; the dump is built by appending only.
template <class... Parts> void Put(std::string& out, const Parts&... parts) {
    (out.append(parts), ...);
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

std::string Rect(HWND window) {
    RECT r{};
    GetWindowRect(window, &r);
    std::string out;
    Put(out, "[", std::to_string(r.left), ",", std::to_string(r.top), ",", std::to_string(r.right),
        ",", std::to_string(r.bottom), "]");
    return out;
}

std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

std::wstring ClassOf(HWND window) {
    const WindowObject* w = FindWindowObject(window);
    return w ? w->className : L"";
}

std::string ListItems(HWND list) {
    const auto count = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
    const bool multiple = SendMessageW(list, LB_GETSELCOUNT, 0, 0) != LB_ERR;
    const auto current = static_cast<int>(SendMessageW(list, LB_GETCURSEL, 0, 0));
    std::string out = ",\"items\":[";
    for (int i = 0; i < count; ++i) {
        const auto length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
        std::wstring text(static_cast<std::size_t>(length > 0 ? length : 0) + 1, L'\0');
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i),
                     reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length > 0 ? length : 0));
        const bool selected =
            multiple ? SendMessageW(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0 : i == current;
        Put(out, i > 0 ? "," : "", "{\"text\":", JsonString(text), ",\"selected\":", Bool(selected),
            "}");
    }
    Put(out, "],\"caret\":", std::to_string(SendMessageW(list, LB_GETCARETINDEX, 0, 0)),
        ",\"top\":", std::to_string(SendMessageW(list, LB_GETTOPINDEX, 0, 0)));
    return out;
}

std::string Control(HWND control) {
    const std::wstring className = ClassOf(control);
    std::string out;
    Put(out, "{\"id\":", std::to_string(GetDlgCtrlID(control)),
        ",\"class\":", JsonString(className), ",\"text\":", JsonString(TextOf(control)),
        ",\"enabled\":", Bool(IsWindowEnabled(control) != FALSE),
        ",\"visible\":", Bool(IsWindowVisible(control) != FALSE), ",\"rect\":", Rect(control));
    if (className == WC_LISTBOXW) {
        out += ListItems(control);
    }
    out += "}";
    return out;
}

std::string MenuItems(HWND popup) {
    const WindowObject* w = FindWindowObject(popup);
    if (w == nullptr || w->className != WC_POPUPMENUW) {
        return "";
    }
    // The menu's handle is the window's own data; its items are what the user sees.
    std::string out = ",\"menu\":[";
    const MenuData* menu =
        FindMenu(reinterpret_cast<HMENU>(GetWindowLongPtrW(popup, GWLP_USERDATA)));
    bool first = true;
    for (const MenuItemData& item : menu ? menu->items : std::vector<MenuItemData>{}) {
        out += first ? "" : ",";
        first = false;
        if (item.IsSeparator()) {
            out += "{\"separator\":true}";
            continue;
        }
        Put(out, "{\"id\":", std::to_string(item.id), ",\"text\":", JsonString(item.text),
            ",\"enabled\":", Bool(item.IsEnabled()), "}");
    }
    out += "]";
    return out;
}

} // namespace

std::string DumpWindow(HWND window) {
    std::string out;
    Put(out, "{\"window\":{\"caption\":", JsonString(TextOf(window)),
        ",\"class\":", JsonString(ClassOf(window)), ",\"rect\":", Rect(window), "}");
    const HWND focus = GetFocus();
    Put(out, ",\"focus\":",
        focus != nullptr && IsChild(window, focus) ? std::to_string(GetDlgCtrlID(focus))
                                                   : std::string("null"));
    out += ",\"controls\":[";
    const WindowObject* w = FindWindowObject(window);
    bool first = true;
    for (HWND child : w ? w->children : std::vector<HWND>{}) {
        Put(out, first ? "" : ",", Control(child));
        first = false;
    }
    Put(out, "]", MenuItems(window), "}");
    return out;
}

} // namespace platform::ui

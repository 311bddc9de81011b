/*
 * Writes a DumpedWindow as one compact JSON object by appending text instead of building a tree.
 * WindowDumpJson writes the window, the focus and the array of controls, then the menu if there is
 * one. ListItems and MenuItems give fragments that start with a comma, so they fit only behind an
 * earlier member of an object that is still open; the caller closes that object.
 */
#include "automation/window_dump_json.h"

#include "automation/json_text.h"

namespace platform::ui {
namespace {

// Appends each part; the dump is built by appending only.
template <class... Parts> void Put(std::string& out, const Parts&... parts) {
    (out.append(parts), ...);
}

std::string Bool(bool value) {
    return value ? "true" : "false";
}

// Keeps the array's order and names no corners: {1, 2, 30, 40} becomes [1,2,30,40].
std::string Rect(const std::array<long, 4>& r) {
    std::string out;
    Put(out, "[", std::to_string(r[0]), ",", std::to_string(r[1]), ",", std::to_string(r[2]), ",",
        std::to_string(r[3]), "]");
    return out;
}

std::string ListItems(const DumpedList& list) {
    std::string out = ",\"items\":[";
    bool first = true;
    for (const DumpedListItem& item : list.items) {
        Put(out, first ? "" : ",", "{\"text\":", JsonString(item.text),
            ",\"selected\":", Bool(item.selected), "}");
        first = false;
    }
    Put(out, "],\"caret\":", std::to_string(list.caret), ",\"top\":", std::to_string(list.top));
    return out;
}

std::string Control(const DumpedControl& control) {
    std::string out;
    Put(out, "{\"id\":", std::to_string(control.id), ",\"class\":", JsonString(control.className),
        ",\"text\":", JsonString(control.text), ",\"enabled\":", Bool(control.enabled),
        ",\"visible\":", Bool(control.visible), ",\"rect\":", Rect(control.rect));
    // A control without a list has no items, caret or top members at all.
    if (control.list) {
        out += ListItems(*control.list);
    }
    out += "}";
    return out;
}

std::string MenuItems(const std::vector<DumpedMenuItem>& items) {
    std::string out = ",\"menu\":[";
    bool first = true;
    for (const DumpedMenuItem& item : items) {
        out += first ? "" : ",";
        // Cleared before the separator branch, whose continue would otherwise leave the next item
        // without its comma.
        first = false;
        if (item.separator) {
            out += "{\"separator\":true}";
            continue;
        }
        Put(out, "{\"id\":", std::to_string(item.id), ",\"text\":", JsonString(item.text),
            ",\"enabled\":", Bool(item.enabled), "}");
    }
    out += "]";
    return out;
}

} // namespace

std::string WindowDumpJson(const DumpedWindow& window) {
    std::string out;
    Put(out, "{\"window\":{\"caption\":", JsonString(window.caption),
        ",\"class\":", JsonString(window.className), ",\"rect\":", Rect(window.rect), "}");
    // Without a focus the member is still written, as null, whereas a missing menu leaves out its
    // member. Both arms must be strings for the conditional to have one type.
    Put(out, ",\"focus\":", window.focus ? std::to_string(*window.focus) : std::string("null"));
    out += ",\"controls\":[";
    bool first = true;
    for (const DumpedControl& control : window.controls) {
        Put(out, first ? "" : ",", Control(control));
        first = false;
    }
    out += "]";
    if (window.menu) {
        out += MenuItems(*window.menu);
    }
    out += "}";
    return out;
}

} // namespace platform::ui

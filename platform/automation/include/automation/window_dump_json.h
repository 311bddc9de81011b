// The automation's `dump`: what a window system reports of its topmost window, and the one
// line of JSON it is written as, the same on every platform.
//   {"window":{"caption":..,"class":..,"rect":[l,t,r,b]},"focus":ID,"controls":[{"id":..,
//    "class":..,"text":..,"enabled":..,"visible":..,"rect":[..],"items":[{"text":..,
//    "selected":..}],"caret":..,"top":..}],"menu":[..]}
// "focus" is the focused control's id, or null. List boxes add "items", "caret" and "top";
// an open pop-up menu lists its items as "menu". Rectangles are in the window system's own
// units: screen cells on the stand-in, screen pixels on Windows.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

struct DumpedListItem {
    std::wstring text;
    bool selected = false;
};

struct DumpedList {
    std::vector<DumpedListItem> items;
    long caret = 0;
    long top = 0;
};

struct DumpedControl {
    int id = 0;
    std::wstring className;
    std::wstring text;
    bool enabled = false;
    bool visible = false;
    std::array<long, 4> rect{};
    std::optional<DumpedList> list; // list boxes only
};

struct DumpedMenuItem {
    bool separator = false;
    unsigned id = 0;
    std::wstring text;
    bool enabled = false;
};

struct DumpedWindow {
    std::wstring caption;
    std::wstring className;
    std::array<long, 4> rect{};
    std::optional<int> focus;
    std::vector<DumpedControl> controls;
    std::optional<std::vector<DumpedMenuItem>> menu; // an open pop-up menu only
};

std::string WindowDumpJson(const DumpedWindow& window);

} // namespace platform::ui

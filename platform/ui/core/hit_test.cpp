/*
 * Finds the window under a screen point. WindowFromPoint searches the visible top-level windows
 * from the last to the first, and DeepestWindowAt goes down from the one it finds, a level at a
 * time, until no child qualifies.
 */
#include "core/hit_test.h"

#include "core/geometry.h"
#include "core/window_table.h"
#include "win/controls.h"
#include "win/window.h"
#include "platform/window_system.h"

namespace platform::ui {
namespace {

bool IsTransparent(const WindowObject& w) {
    if (w.className == WC_STATICW) {
        return (w.style & SS_NOTIFY) == 0;
    }
    // The low four bits of a button's style hold its type; the mask keeps other style flags from
    // hiding a group box.
    return w.className == WC_BUTTONW && (w.style & 0x0F) == BS_GROUPBOX;
}

} // namespace

HWND DeepestWindowAt(HWND root, POINT screenPoint) {
    HWND current = root;
    for (;;) {
        WindowObject* w = FindWindowObject(current);
        if (w == nullptr) {
            return nullptr;
        }
        HWND next = nullptr;
        // Backwards, so that of overlapping siblings the one later in the list wins.
        for (auto it = w->children.rbegin(); it != w->children.rend(); ++it) {
            WindowObject* c = FindWindowObject(*it);
            if (c == nullptr || (c->style & WS_VISIBLE) == 0 || IsTransparent(*c)) {
                continue;
            }
            const RECT r = ScreenRectOf(*c);
            if (PtInRect(&r, screenPoint)) {
                next = *it;
                break;
            }
        }
        // A disabled child ends the search at its parent; a sibling beneath it does not get the
        // point instead.
        if (next == nullptr || (FindWindowObject(next)->style & WS_DISABLED) != 0) {
            return current;
        }
        current = next;
    }
}

} // namespace platform::ui

HWND WindowFromPoint(POINT point) {
    using namespace platform::ui;
    const auto& windows = WindowTable::Instance().TopLevel();
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        WindowObject* w = FindWindowObject(*it);
        if (w == nullptr || (w->style & WS_VISIBLE) == 0) {
            continue;
        }
        const RECT r = ScreenRectOf(*w);
        if (PtInRect(&r, point)) {
            return DeepestWindowAt(*it, point);
        }
    }
    return nullptr;
}

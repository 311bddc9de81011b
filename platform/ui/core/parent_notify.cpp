/*
 * Climbs from a child and sends WM_PARENTNOTIFY to one parent after another, until it meets a
 * window that is gone, is not a child or has WS_EX_NOPARENTNOTIFY.
 */
#include "core/parent_notify.h"

#include "core/window_table.h"
#include "win/window.h"

namespace platform::ui {

void NotifyParents(HWND child, UINT event, POINT screenPoint) {
    HWND current = child;
    for (;;) {
        // Looked up afresh each round, since a handler may have destroyed the window.
        WindowObject* w = FindWindowObject(current);
        if (w == nullptr || !w->IsChild() || (w->exStyle & WS_EX_NOPARENTNOTIFY) != 0) {
            return;
        }
        const HWND parent = w->parent;
        const bool mouse = event != WM_CREATE && event != WM_DESTROY;
        // For creation and destruction, each ancestor gets the id and handle of its own direct
        // child on the path, not of the window where the climb began.
        WPARAM wParam = MAKEWPARAM(event, mouse ? 0 : w->id);
        LPARAM lParam = reinterpret_cast<LPARAM>(current);
        if (mouse) {
            POINT p = screenPoint;
            ScreenToClient(parent, &p);
            lParam = MAKELPARAM(p.x, p.y);
        }
        SendMessageW(parent, WM_PARENTNOTIFY, wParam, lParam);
        current = parent;
    }
}

} // namespace platform::ui

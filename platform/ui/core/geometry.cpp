/*
 * Turns the rectangles stored in windows into screen positions, and changes those rectangles. A
 * child's rectangle is relative to its parent's client area, a top-level window's to the screen,
 * so ClientOriginOf climbs the parents and the other conversions build on it. MoveWindow and
 * SetWindowPos both end in PlaceWindow, which stores the rectangle and then sends the messages.
 */
#include "core/geometry.h"

#include "core/window_table.h"
#include "win/window.h"

#include <algorithm>

namespace platform::ui {

// Adds up offsets from the window to its top-level ancestor. With frames of 1 on a top-level
// window at left 10 and 0 on its child at left 5, the parent's client area starts at 11 and the
// child's at 5 + 11 = 16.
POINT ClientOriginOf(const WindowObject& window) {
    POINT origin{window.rect.left + window.FrameWidth(), window.rect.top + window.FrameWidth()};
    if (window.IsChild()) {
        if (WindowObject* parent = FindWindowObject(window.parent)) {
            const POINT base = ClientOriginOf(*parent);
            origin.x += base.x;
            origin.y += base.y;
        }
    }
    return origin;
}

RECT ScreenRectOf(const WindowObject& window) {
    const POINT client = ClientOriginOf(window);
    const int frame = window.FrameWidth();
    // Steps back over the frame from the client origin, which already holds the offsets of the
    // ancestors; the stored rectangle gives just the width and height.
    return RECT{client.x - frame, client.y - frame,
                client.x - frame + (window.rect.right - window.rect.left),
                client.y - frame + (window.rect.bottom - window.rect.top)};
}

SIZE ClientSizeOf(const WindowObject& window) {
    const int frame = 2 * window.FrameWidth();
    // The frame counts on both sides: with a frame of 1, a width of 10 leaves 8. A window narrower
    // than its frames gives 0, not a negative size.
    return SIZE{std::max(0, window.rect.right - window.rect.left - frame),
                std::max(0, window.rect.bottom - window.rect.top - frame)};
}

void PlaceWindow(HWND handle, const RECT& rect) {
    WindowObject* window = FindWindowObject(handle);
    if (window == nullptr) {
        return;
    }
    const RECT before = window->rect;
    // Stored before either message is sent, so handlers that ask for the position or size get the
    // new one.
    window->rect = rect;
    if (window->rect.right < window->rect.left) {
        window->rect.right = window->rect.left;
    }
    if (window->rect.bottom < window->rect.top) {
        window->rect.bottom = window->rect.top;
    }
    if (before.left != rect.left || before.top != rect.top) {
        const POINT origin = ClientOriginOf(*window);
        SendMessageW(handle, WM_MOVE, 0, MAKELPARAM(origin.x, origin.y));
    }
    // The WM_MOVE handler may have destroyed the window, so the old pointer must not be used after
    // it.
    window = FindWindowObject(handle);
    if (window != nullptr && (before.right - before.left != rect.right - rect.left ||
                              before.bottom - before.top != rect.bottom - rect.top)) {
        const SIZE client = ClientSizeOf(*window);
        SendMessageW(handle, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
    }
}

} // namespace platform::ui

using namespace platform::ui;

BOOL GetWindowRect(HWND window, LPRECT rect) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr || rect == nullptr) {
        return FALSE;
    }
    *rect = ScreenRectOf(*w);
    return TRUE;
}

BOOL GetClientRect(HWND window, LPRECT rect) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr || rect == nullptr) {
        return FALSE;
    }
    const SIZE size = ClientSizeOf(*w);
    *rect = RECT{0, 0, size.cx, size.cy};
    return TRUE;
}

BOOL ScreenToClient(HWND window, LPPOINT point) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr || point == nullptr) {
        return FALSE;
    }
    const POINT origin = ClientOriginOf(*w);
    point->x -= origin.x;
    point->y -= origin.y;
    return TRUE;
}

BOOL ClientToScreen(HWND window, LPPOINT point) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr || point == nullptr) {
        return FALSE;
    }
    const POINT origin = ClientOriginOf(*w);
    point->x += origin.x;
    point->y += origin.y;
    return TRUE;
}

int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count) {
    POINT fromOrigin{0, 0};
    POINT toOrigin{0, 0};
    // A null window stands for the screen, whose origin is 0,0. For a window, mapping 0,0 gives
    // its client origin.
    if (from != nullptr && !ClientToScreen(from, &fromOrigin)) {
        return 0;
    }
    if (to != nullptr && !ClientToScreen(to, &toOrigin)) {
        return 0;
    }
    // One shift serves all points. From an origin of 10,5 to one of 4,2 it is 6,3, so the point
    // 1,1 becomes 7,4.
    const int dx = fromOrigin.x - toOrigin.x;
    const int dy = fromOrigin.y - toOrigin.y;
    for (UINT i = 0; points != nullptr && i < count; ++i) {
        points[i].x += dx;
        points[i].y += dy;
    }
    // Packs the shift, x in the low word and y in the high one. Two windows with the same origin
    // also give 0, so 0 alone does not tell of a failure.
    return MAKELONG(dx, dy);
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    WindowObject* w = FindWindowObject(parent);
    if (w == nullptr) {
        return nullptr;
    }
    const SIZE size = ClientSizeOf(*w);
    if (point.x < 0 || point.y < 0 || point.x >= size.cx || point.y >= size.cy) {
        return nullptr;
    }
    // The point and the children's rectangles are both in the parent's client coordinates, so
    // nothing is converted. The first match in list order wins, hidden and disabled children
    // included; a point on no child gives the parent itself.
    for (HWND child : w->children) {
        WindowObject* c = FindWindowObject(child);
        if (c != nullptr && PtInRect(&c->rect, point)) {
            return child;
        }
    }
    return parent;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL) {
    if (!IsWindow(window)) {
        return FALSE;
    }
    // A negative width or height becomes 0, so the rectangle is never inverted.
    PlaceWindow(window, RECT{x, y, x + std::max(width, 0), y + std::max(height, 0)});
    return TRUE;
}

BOOL SetWindowPos(HWND window, HWND, int x, int y, int width, int height, UINT flags) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr) {
        return FALSE;
    }
    RECT r = w->rect;
    if ((flags & SWP_NOMOVE) == 0) {
        // Shifts both edges, so the size survives when SWP_NOSIZE is set: 5 to 15 moved to x = 8
        // becomes 8 to 18. The size step below then measures from the moved corner. The window to
        // insert after is ignored.
        OffsetRect(&r, x - r.left, y - r.top);
    }
    if ((flags & SWP_NOSIZE) == 0) {
        r.right = r.left + std::max(width, 0);
        r.bottom = r.top + std::max(height, 0);
    }
    PlaceWindow(window, r);
    return TRUE;
}

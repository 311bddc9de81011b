#include "system/window_resizing.h"

#include "core/geometry.h"
#include "core/window_table.h"
#include "platform/window_system.h"
#include "win/window.h"

#include <algorithm>

namespace platform::ui {
namespace {

// The size the windows were last laid out for: the screen as last composed.
SIZE CurrentScreen() {
    const CellBuffer& screen = Screen();
    if (screen.width() > 0 && screen.height() > 0) {
        return SIZE{screen.width(), screen.height()};
    }
    return SIZE{CurrentDisplay().width(), CurrentDisplay().height()};
}

// Where the windows other than the host's go on a screen of `screen`.
SIZE WorkSize(const SIZE& screen) {
    return SIZE{screen.cx, std::max<LONG>(screen.cy - HostReservedRows(), 0)};
}

// The place of `wanted` within its bounds: no larger than the screen unless that is smaller
// than the window's first size (the display then says that the screen is too small), moved
// as little as needed to stay on the screen.
RECT Fit(const WindowObject& w, const SIZE& screen, const RECT& wanted) {
    const int width =
        std::max<int>(std::min<int>(wanted.right - wanted.left, screen.cx), w.minSize.cx);
    const int height =
        std::max<int>(std::min<int>(wanted.bottom - wanted.top, screen.cy), w.minSize.cy);
    const int left = std::clamp<int>(wanted.left, 0, std::max<int>(0, screen.cx - width));
    const int top = std::clamp<int>(wanted.top, 0, std::max<int>(0, screen.cy - height));
    return RECT{left, top, left + width, top + height};
}

bool Resizable(const WindowObject& w) {
    return (w.style & WS_THICKFRAME) != 0;
}

// Follows the screen's change by (dx, dy): a resizable window by its size, every window by
// staying on the screen.
void FollowScreen(HWND handle, const SIZE& screen, int dx, int dy) {
    WindowObject* w = FindWindowObject(handle);
    if (w == nullptr) {
        return;
    }
    const RECT from = EqualRect(&w->screenGiven, &w->rect) ? w->screenWanted : w->rect;
    const int grow = Resizable(*w) ? 1 : 0;
    const RECT wanted{from.left, from.top, from.right + grow * dx, from.bottom + grow * dy};
    const RECT given = Fit(*w, screen, wanted);
    PlaceWindow(handle, given);
    if ((w = FindWindowObject(handle)) != nullptr) {
        w->screenWanted = wanted;
        w->screenGiven = w->rect;
    }
}

} // namespace

bool ResizeByKey(HWND window, const InputEvent& event) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr || !Resizable(*w) || event.kind != InputEvent::Kind::Key ||
        (event.modifiers & kModAlt) == 0) {
        return false;
    }
    int dx = 0;
    int dy = 0;
    switch (event.key) {
    case Key::Left:
        dx = -1;
        break;
    case Key::Right:
        dx = 1;
        break;
    case Key::Up:
        dy = -1;
        break;
    case Key::Down:
        dy = 1;
        break;
    default:
        return false;
    }
    const RECT r = w->rect;
    PlaceWindow(window, Fit(*w, WorkSize(CurrentScreen()),
                            RECT{r.left, r.top, r.right + dx, r.bottom + dy}));
    return true;
}

void ResizeScreen(int width, int height) {
    const SIZE before = CurrentScreen();
    const SIZE after{std::max(width, 1), std::max(height, 1)};
    if (HWND host = HostWindow()) {
        MoveWindow(host, 0, 0, after.cx, after.cy, TRUE);
    }
    const std::vector<HWND> windows = WindowTable::Instance().TopLevel();
    for (HWND handle : windows) {
        if (handle != HostWindow()) {
            FollowScreen(handle, WorkSize(after), after.cx - before.cx, after.cy - before.cy);
        }
    }
    // A pop-up menu belongs to the place where it was opened, which the change has moved:
    // it closes, as a menu does when anything happens outside it.
    for (HWND handle : windows) {
        const WindowObject* w = FindWindowObject(handle);
        if (w != nullptr && w->className == WC_POPUPMENUW) {
            SendMessageW(handle, WM_CANCELMODE, 0, 0);
        }
    }
}

} // namespace platform::ui

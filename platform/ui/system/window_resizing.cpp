#include "system/window_resizing.h"

#include "core/geometry.h"
#include "core/window_table.h"
#include "win/window.h"
#include "win/window_system.h"

#include <algorithm>

namespace platform::ui {
namespace {

SIZE screenSize{0, 0};

SIZE CurrentScreen() {
    if (screenSize.cx == 0 && screenSize.cy == 0) {
        screenSize = SIZE{CurrentDisplay().width(), CurrentDisplay().height()};
    }
    return screenSize;
}

// Gives the window the size asked for, within its bounds, moved as little as needed to
// stay on the screen.
void Resize(WindowObject& w, int width, int height) {
    const SIZE screen = CurrentScreen();
    width = std::max<int>(std::min<int>(width, screen.cx), std::min<int>(w.minSize.cx, screen.cx));
    height =
        std::max<int>(std::min<int>(height, screen.cy), std::min<int>(w.minSize.cy, screen.cy));
    int left = std::clamp<int>(w.rect.left, 0, std::max<int>(0, screen.cx - width));
    int top = std::clamp<int>(w.rect.top, 0, std::max<int>(0, screen.cy - height));
    PlaceWindow(w.handle, RECT{left, top, left + width, top + height});
}

bool Resizable(const WindowObject& w) {
    return (w.style & WS_THICKFRAME) != 0;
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
    Resize(*w, w->rect.right - w->rect.left + dx, w->rect.bottom - w->rect.top + dy);
    return true;
}

void ResizeScreen(int width, int height) {
    const SIZE before = CurrentScreen();
    screenSize = SIZE{std::max(width, 1), std::max(height, 1)};
    const int dx = screenSize.cx - before.cx;
    const int dy = screenSize.cy - before.cy;
    if (HWND host = HostWindow()) {
        MoveWindow(host, 0, 0, screenSize.cx, screenSize.cy, TRUE);
    }
    const std::vector<HWND> windows = WindowTable::Instance().TopLevel();
    for (HWND handle : windows) {
        WindowObject* w = FindWindowObject(handle);
        if (w == nullptr || handle == HostWindow()) {
            continue;
        }
        const int grow = Resizable(*w) ? 1 : 0;
        Resize(*w, w->rect.right - w->rect.left + grow * dx,
               w->rect.bottom - w->rect.top + grow * dy);
    }
}

} // namespace platform::ui

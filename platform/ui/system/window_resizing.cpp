#include "system/window_resizing.h"

#include "core/geometry.h"
#include "core/window_table.h"
#include "win/window.h"
#include "win/window_system.h"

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

// Gives the window the size asked for, within its bounds, moved as little as needed to
// stay on the screen. Its first size wins over a screen smaller than that: the display
// then says that the screen is too small.
void Resize(WindowObject& w, const SIZE& screen, int width, int height) {
    width = std::max<int>(std::min<int>(width, screen.cx), w.minSize.cx);
    height = std::max<int>(std::min<int>(height, screen.cy), w.minSize.cy);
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
    Resize(*w, CurrentScreen(), w->rect.right - w->rect.left + dx,
           w->rect.bottom - w->rect.top + dy);
    return true;
}

void ResizeScreen(int width, int height) {
    const SIZE before = CurrentScreen();
    const SIZE after{std::max(width, 1), std::max(height, 1)};
    const int dx = after.cx - before.cx;
    const int dy = after.cy - before.cy;
    if (HWND host = HostWindow()) {
        MoveWindow(host, 0, 0, after.cx, after.cy, TRUE);
    }
    const std::vector<HWND> windows = WindowTable::Instance().TopLevel();
    for (HWND handle : windows) {
        WindowObject* w = FindWindowObject(handle);
        if (w == nullptr || handle == HostWindow()) {
            continue;
        }
        const int grow = Resizable(*w) ? 1 : 0;
        Resize(*w, after, w->rect.right - w->rect.left + grow * dx,
               w->rect.bottom - w->rect.top + grow * dy);
    }
}

} // namespace platform::ui

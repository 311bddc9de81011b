#include "system/mouse_router.h"

#include "core/geometry.h"
#include "core/hit_test.h"
#include "core/parent_notify.h"
#include "core/window_table.h"
#include "system/frame_painter.h"
#include "win/window.h"
#include "platform/window_system.h"

namespace platform::ui {
namespace {

WPARAM KeyFlags(const InputEvent& event) {
    WPARAM flags = 0;
    if ((event.modifiers & kModShift) != 0) {
        flags |= MK_SHIFT;
    }
    if ((event.modifiers & kModCtrl) != 0) {
        flags |= MK_CONTROL;
    }
    return flags;
}

UINT MessageOf(MouseAction action) {
    switch (action) {
    case MouseAction::LeftDown:
        return WM_LBUTTONDOWN;
    case MouseAction::LeftUp:
        return WM_LBUTTONUP;
    case MouseAction::RightDown:
        return WM_RBUTTONDOWN;
    case MouseAction::RightUp:
        return WM_RBUTTONUP;
    case MouseAction::WheelUp:
    case MouseAction::WheelDown:
        return WM_MOUSEWHEEL;
    case MouseAction::Move:
        return WM_MOUSEMOVE;
    }
    return WM_MOUSEMOVE;
}

void SendTo(HWND target, const InputEvent& event, POINT screen) {
    const UINT message = MessageOf(event.mouse);
    WPARAM flags = KeyFlags(event);
    if (message == WM_MOUSEWHEEL) {
        const int delta = event.mouse == MouseAction::WheelUp ? WHEEL_DELTA : -WHEEL_DELTA;
        SendMessageW(target, message, MAKEWPARAM(flags, delta), MAKELPARAM(screen.x, screen.y));
        return;
    }
    if (message == WM_LBUTTONDOWN) {
        flags |= MK_LBUTTON;
    } else if (message == WM_RBUTTONDOWN) {
        flags |= MK_RBUTTON;
    }
    POINT client = screen;
    ScreenToClient(target, &client);
    SendMessageW(target, message, flags, MAKELPARAM(client.x, client.y));
}

bool IsPressed(MouseAction action) {
    return action == MouseAction::LeftDown || action == MouseAction::RightDown;
}

} // namespace

void RouteMouse(const InputEvent& event) {
    const POINT screen{event.x, event.y};
    const HWND top = TopmostWindow();
    const HWND capture = GetCapture();
    if (capture != nullptr && !IsPressed(event.mouse)) {
        SendTo(capture, event, screen);
        return;
    }
    WindowObject* base = FindWindowObject(top != nullptr ? top : HostWindow());
    if (base == nullptr) {
        return;
    }
    if (base->className == L"#32768") {
        SendTo(base->handle, event, screen); // a menu closes on a click outside it
        return;
    }
    const RECT outer = ScreenRectOf(*base);
    if (!PtInRect(&outer, screen) || (base->style & WS_DISABLED) != 0) {
        return;
    }
    const POINT close = CloseBoxOf(*base);
    if (event.mouse == MouseAction::LeftDown && close.x == screen.x && close.y == screen.y) {
        SendMessageW(base->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    const POINT origin = ClientOriginOf(*base);
    const SIZE size = ClientSizeOf(*base);
    const RECT client{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    if (!PtInRect(&client, screen)) {
        return;
    }
    const HWND target = DeepestWindowAt(base->handle, screen);
    if (IsPressed(event.mouse)) {
        NotifyParents(target, MessageOf(event.mouse), screen);
    }
    if (IsWindow(target)) {
        SendTo(target, event, screen);
    }
}

} // namespace platform::ui

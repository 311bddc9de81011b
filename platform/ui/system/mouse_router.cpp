/*
 * Decides which window a mouse event belongs to and sends it there. RouteMouse tries, in order,
 * the window holding the capture, an open menu, the close box and the deepest window in the client
 * area of the topmost window. Windows below the topmost one get nothing unless they hold the
 * capture. The last left press is remembered between events to recognise a double-click.
 */
#include "system/mouse_router.h"

#include "core/geometry.h"
#include "core/hit_test.h"
#include "core/input_state.h"
#include "core/parent_notify.h"
#include "core/window_table.h"
#include "platform/window_system.h"
#include "system/frame_painter.h"
#include "win/window.h"

namespace platform::ui {
namespace {

// Shift and Ctrl only; SendTo adds the button bit for a press.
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

// The last left press. A second one on the same window and cell within the double-click
// time is a double-click; a third starts anew, as does a press of the other button.
struct Press {
    HWND window = nullptr;
    POINT at{};
    std::uint32_t time = 0;
};

Press& LastPress() {
    static Press press;
    return press;
}

// Whether a left press on `target` is the second of a double-click that it asks for.
bool IsDoubleClick(HWND target, const InputEvent& event) {
    Press& last = LastPress();
    const std::uint32_t now = CurrentInput().time;
    // The unsigned difference stays right when the clock wraps: from 0xFFFFFFF0 to 0x10 it is 32.
    const bool second = last.window == target && last.at.x == event.x && last.at.y == event.y &&
                        now - last.time <= GetDoubleClickTime();
    // The second press clears the record, and as a null window matches no real target, the third
    // press counts as a first.
    last = second ? Press{} : Press{target, POINT{event.x, event.y}, now};
    // A class without CS_DBLCLKS gets the second press as a plain WM_LBUTTONDOWN, though the
    // record is cleared all the same.
    return second && (GetClassLongW(target, GCL_STYLE) & CS_DBLCLKS) != 0;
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

void SendTo(HWND target, const InputEvent& event, POINT screen, UINT message) {
    WPARAM flags = KeyFlags(event);
    if (message == WM_MOUSEWHEEL) {
        const int delta = event.mouse == MouseAction::WheelUp ? WHEEL_DELTA : -WHEEL_DELTA;
        // The wheel message carries screen coordinates, unlike the others, and its signed delta
        // goes in the high word: -120 is stored as 0xFF88.
        SendMessageW(target, message, MAKEWPARAM(flags, delta), MAKELPARAM(screen.x, screen.y));
        return;
    }
    // The button bit tells which buttons are down after the event, so a release goes without its
    // own.
    if (message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK) {
        flags |= MK_LBUTTON;
    } else if (message == WM_RBUTTONDOWN) {
        flags |= MK_RBUTTON;
    }
    POINT client = screen;
    // With the client area's corner at (12, 6), a click at (15, 8) arrives as (3, 2).
    ScreenToClient(target, &client);
    SendMessageW(target, message, flags, MAKELPARAM(client.x, client.y));
}

void SendTo(HWND target, const InputEvent& event, POINT screen) {
    SendTo(target, event, screen, MessageOf(event.mouse));
}

bool IsPressed(MouseAction action) {
    return action == MouseAction::LeftDown || action == MouseAction::RightDown;
}

} // namespace

void RouteMouse(const InputEvent& event) {
    const POINT screen{event.x, event.y};
    const HWND top = TopmostWindow();
    const HWND capture = GetCapture();
    // A captured window gets moves, releases and the wheel wherever the pointer is, so a drag can
    // end outside it. A press is routed by position even then.
    if (capture != nullptr && !IsPressed(event.mouse)) {
        SendTo(capture, event, screen);
        return;
    }
    WindowObject* base = FindWindowObject(top != nullptr ? top : HostWindow());
    if (base == nullptr) {
        return;
    }
    // Tested before the bounds check below, which would drop the outside click that the menu
    // needs.
    if (base->className == L"#32768") {
        SendTo(base->handle, event, screen); // a menu closes on a click outside it
        return;
    }
    const RECT outer = ScreenRectOf(*base);
    // An event outside the topmost window is dropped and not passed to the one beneath, which
    // keeps a modal window modal.
    if (!PtInRect(&outer, screen) || (base->style & WS_DISABLED) != 0) {
        return;
    }
    const POINT close = CloseBoxOf(*base);
    // The close box lies in the frame, so it must be tested before the client area. It acts on the
    // press and asks through WM_SYSCOMMAND, leaving the window to decide.
    if (event.mouse == MouseAction::LeftDown && close.x == screen.x && close.y == screen.y) {
        SendMessageW(base->handle, WM_SYSCOMMAND, SC_CLOSE, 0);
        return;
    }
    const POINT origin = ClientOriginOf(*base);
    const SIZE size = ClientSizeOf(*base);
    const RECT client{origin.x, origin.y, origin.x + size.cx, origin.y + size.cy};
    // The rest of the frame takes no mouse input.
    if (!PtInRect(&client, screen)) {
        return;
    }
    const HWND target = DeepestWindowAt(base->handle, screen);
    if (IsPressed(event.mouse)) {
        NotifyParents(target, MessageOf(event.mouse), screen);
    }
    // A parent told of the press may have destroyed the target.
    if (!IsWindow(target)) {
        return;
    }
    if (event.mouse == MouseAction::LeftDown && IsDoubleClick(target, event)) {
        SendTo(target, event, screen, WM_LBUTTONDBLCLK);
        return;
    }
    if (event.mouse == MouseAction::RightDown) {
        // Forgets the left press, so that left, right, left on one cell is no double-click.
        LastPress() = Press{};
    }
    SendTo(target, event, screen);
}

} // namespace platform::ui

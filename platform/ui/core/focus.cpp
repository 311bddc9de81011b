/*
 * Holds the keyboard focus and the mouse capture as two handles and tells windows when the focus
 * moves. SetFocus stores the new handle first, then sends WM_KILLFOCUS to the old window,
 * WM_SETFOCUS to the new one and last a private message to a parent dialog. Handlers may move the
 * focus or destroy windows on the way, so the state is checked again between these steps.
 */
#include "core/focus.h"

#include "core/private_messages.h"
#include "core/window_table.h"
#include "platform/window_system.h"
#include "win/window.h"

namespace platform::ui {
namespace {

HWND focus = nullptr;
HWND capture = nullptr;

bool IsSelfOrDescendant(HWND window, HWND ancestor) {
    // The handle is compared before the child test, so a top-level ancestor still matches. The
    // climb ends there: a window that is not a child does not count as a descendant of its parent.
    for (WindowObject* w = FindWindowObject(window); w != nullptr;
         w = FindWindowObject(w->parent)) {
        if (w->handle == ancestor) {
            return true;
        }
        if (!w->IsChild()) {
            break;
        }
    }
    return false;
}

// The dialog manager hears of every focus its controls get.
void TellDialog(HWND window) {
    const WindowObject* w = FindWindowObject(window);
    const WindowObject* parent =
        w != nullptr && w->IsChild() ? FindWindowObject(w->parent) : nullptr;
    if (parent != nullptr && parent->className == WC_DIALOGW) {
        SendMessageW(parent->handle, kDialogFocusMoved, reinterpret_cast<WPARAM>(window), 0);
    }
}

} // namespace

void ForgetFocusOf(HWND window) {
    if (focus != nullptr && IsSelfOrDescendant(focus, window)) {
        focus = nullptr;
    }
    if (capture != nullptr && IsSelfOrDescendant(capture, window)) {
        capture = nullptr;
    }
}

} // namespace platform::ui

using namespace platform::ui;

HWND SetFocus(HWND window) {
    if (window != nullptr && FindWindowObject(window) == nullptr) {
        return nullptr;
    }
    const HWND previous = FindWindowObject(focus) ? focus : nullptr;
    if (previous == window) {
        return previous;
    }
    // Stored before any message goes out, so that GetFocus gives the new window inside
    // WM_KILLFOCUS and a nested SetFocus shows up in the checks below.
    focus = window;
    if (previous != nullptr) {
        SendMessageW(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(window), 0);
    }
    // A handler of WM_KILLFOCUS may have moved the focus elsewhere already.
    if (window != nullptr && focus == window) {
        SendMessageW(window, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    }
    // Tested again because the WM_SETFOCUS handler may have passed the focus on; the nested call
    // has then told the dialog itself.
    if (window != nullptr && focus == window) {
        TellDialog(window);
    }
    return previous;
}

HWND GetFocus() {
    return FindWindowObject(focus) ? focus : nullptr;
}

HWND SetCapture(HWND window) {
    const HWND previous = GetCapture();
    // Null or an unknown handle ends the capture. The window that loses it gets no message.
    capture = FindWindowObject(window) ? window : nullptr;
    return previous;
}

BOOL ReleaseCapture() {
    capture = nullptr;
    return TRUE;
}

HWND GetCapture() {
    return FindWindowObject(capture) ? capture : nullptr;
}

HWND GetActiveWindow() {
    const HWND top = TopmostWindow();
    return top != nullptr ? top : HostWindow();
}

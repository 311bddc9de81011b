#include "core/window_table.h"
#include "win/format.h"
#include "win/window.h"

using namespace platform::ui;

namespace {

LRESULT SendHelp(HWND window) {
    HELPINFO info{sizeof(HELPINFO), HELPINFO_WINDOW, GetDlgCtrlID(window), window, 0, POINT{0, 0}};
    SendMessageW(window, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
    return 0;
}

LRESULT ContextMenuFromKeyboard(HWND window) {
    SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window), MAKELPARAM(-1, -1));
    return 0;
}

// The menu key asks for the context menu here when it is pressed: a terminal tells of no
// key's release, which is when the platform asks.
LRESULT KeyDown(HWND window, WPARAM key) {
    if (key == VK_F1) {
        return SendHelp(window);
    }
    if (key == VK_APPS) {
        return ContextMenuFromKeyboard(window);
    }
    return 0;
}

// Shift+F10 (F10 is a system key) asks for the context menu; Alt+F4 closes the window that
// the key was typed in, as a click on its close box does.
LRESULT SysKeyDown(HWND window, WPARAM key) {
    if (key == VK_F10 && (GetKeyState(VK_SHIFT) & 0x8000) != 0) {
        return ContextMenuFromKeyboard(window);
    }
    if (key != VK_F4) {
        return 0;
    }
    HWND root = window;
    for (const WindowObject* w = FindWindowObject(root); w != nullptr && w->IsChild();
         w = FindWindowObject(root)) {
        root = w->parent;
    }
    const WindowObject* top = FindWindowObject(root);
    if (top != nullptr && (top->style & WS_SYSMENU) != 0) {
        SendMessageW(root, WM_SYSCOMMAND, SC_CLOSE, 0);
    }
    return 0;
}

// Right clicks, help and the wheel travel up from a child that does not handle them.
LRESULT PassUp(WindowObject& w, UINT message, WPARAM wParam, LPARAM lParam) {
    const HWND next = w.IsChild() ? w.parent : (message == WM_HELP ? w.owner : nullptr);
    if (next != nullptr) {
        return SendMessageW(next, message, wParam, lParam);
    }
    return 0;
}

LRESULT SetIcon(WindowObject& w, WPARAM which, LPARAM icon) {
    HICON& slot = which == ICON_BIG ? w.bigIcon : w.smallIcon;
    const HICON previous = slot;
    slot = reinterpret_cast<HICON>(icon);
    return reinterpret_cast<LRESULT>(previous);
}

} // namespace

LRESULT DefWindowProcW(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr) {
        return 0;
    }
    switch (message) {
    case WM_SETTEXT:
        w->text = lParam ? reinterpret_cast<LPCWSTR>(lParam) : L"";
        return TRUE;
    case WM_GETTEXT:
        return platform::CopyToBuffer(w->text, reinterpret_cast<LPWSTR>(lParam), wParam);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(w->text.size());
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            SendMessageW(window, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_SETICON:
        return SetIcon(*w, wParam, lParam);
    case WM_GETICON:
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? w->bigIcon : w->smallIcon);
    case WM_KEYDOWN:
        return KeyDown(window, wParam);
    case WM_SYSKEYDOWN:
        return SysKeyDown(window, wParam);
    case WM_RBUTTONUP: {
        POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        ClientToScreen(window, &p);
        SendMessageW(window, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window),
                     MAKELPARAM(p.x, p.y));
        return 0;
    }
    case WM_CONTEXTMENU:
    case WM_HELP:
    case WM_MOUSEWHEEL:
        return PassUp(*w, message, wParam, lParam);
    default:
        return 0;
    }
}

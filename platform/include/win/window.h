// Windows: objects behind HWND handles, with a class, an id, a text, styles, a rectangle,
// a parent and children.
//
// Coordinates are character cells: the screen's origin is its top-left cell. A top-level
// window with a caption, a border or a frame has a one-cell frame around its client area;
// a child control's client area is its whole rectangle. Handles are never reused, so a
// stale handle names no window: every function given one fails harmlessly (0, FALSE, null).
//
// Painting: the window system sends WM_PAINT with a platform::ui::Painter* in wParam
// (win/painter.h), clipped to the window and with the client area's origin at (0, 0).
#pragma once

#include "win/messages.h"
#include "win/styles.h"
#include "win/types.h"

// On Windows the system's own headers declare all of this.
#ifndef _WIN32

struct WNDCLASSW {
    UINT style;
    WNDPROC lpfnWndProc;
    int cbClsExtra;
    int cbWndExtra;
    HINSTANCE hInstance;
    HICON hIcon;
    HCURSOR hCursor;
    HBRUSH hbrBackground;
    LPCWSTR lpszMenuName;
    LPCWSTR lpszClassName;
};

// WM_CREATE's argument.
struct CREATESTRUCTW {
    LPVOID lpCreateParams;
    HINSTANCE hInstance;
    HMENU hMenu;
    HWND hwndParent;
    int cy;
    int cx;
    int y;
    int x;
    LONG style;
    LPCWSTR lpszName;
    LPCWSTR lpszClass;
    DWORD dwExStyle;
};

// The built-in classes; a dialog's class is "#32770", a pop-up menu's "#32768".
#define WC_EDITW L"Edit"
#define WC_STATICW L"Static"
#define WC_BUTTONW L"Button"
#define WC_LISTBOXW L"ListBox"
#define WC_DIALOGW L"#32770"
#define WC_POPUPMENUW L"#32768"

// Class styles. A window of a CS_DBLCLKS class gets WM_LBUTTONDBLCLK for the second press
// of a double-click; other windows get a second WM_LBUTTONDOWN.
#define CS_DBLCLKS 0x0008

// Registers a class by name; a second registration of a name fails (0).
WORD RegisterClassW(const WNDCLASSW* windowClass);
// A value of a window's class: GCL_STYLE alone, its CS_ flags.
#define GCL_STYLE (-26)
DWORD GetClassLongW(HWND window, int index);

#define CW_USEDEFAULT (static_cast<int>(0x80000000))
HWND CreateWindowExW(DWORD exStyle, LPCWSTR className, LPCWSTR windowName, DWORD style, int x,
                     int y, int width, int height, HWND parent, HMENU menuOrId, HINSTANCE instance,
                     LPVOID param);
// Sends WM_DESTROY and WM_NCDESTROY to the window and to each of its children, then frees
// them. The handle is invalid afterwards; queued messages for it are dropped.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);
HWND GetParent(HWND window);
BOOL IsChild(HWND parent, HWND window);
#define GW_HWNDFIRST 0
#define GW_HWNDLAST 1
#define GW_HWNDNEXT 2
#define GW_HWNDPREV 3
#define GW_OWNER 4
#define GW_CHILD 5
HWND GetWindow(HWND window, UINT relation);
int GetDlgCtrlID(HWND window);
int GetClassNameW(HWND window, LPWSTR className, int maxCount);

BOOL SetWindowTextW(HWND window, LPCWSTR text);
int GetWindowTextW(HWND window, LPWSTR text, int maxCount);
int GetWindowTextLengthW(HWND window);

// Gives whether the window was disabled before. Disabling the window with the focus takes
// the focus away from it.
BOOL EnableWindow(HWND window, BOOL enable);
BOOL IsWindowEnabled(HWND window);
#define SW_HIDE 0
#define SW_SHOWNORMAL 1
#define SW_SHOW 5
BOOL ShowWindow(HWND window, int command);
BOOL IsWindowVisible(HWND window);

// Focus: the window that receives keys. A change sends WM_KILLFOCUS to the window losing it
// and then WM_SETFOCUS to the window gaining it; gives the window that had it.
HWND SetFocus(HWND window);
HWND GetFocus();
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();
HWND GetActiveWindow();

#define GWL_WNDPROC (-4)
#define GWLP_WNDPROC (-4)
#define GWL_ID (-12)
#define GWLP_ID (-12)
#define GWL_STYLE (-16)
#define GWL_EXSTYLE (-20)
#define GWL_USERDATA (-21)
#define GWLP_USERDATA (-21)
LONG GetWindowLongW(HWND window, int index);
LONG SetWindowLongW(HWND window, int index, LONG value);
LONG_PTR GetWindowLongPtrW(HWND window, int index);
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value);

// Geometry. GetWindowRect gives screen coordinates; GetClientRect gives (0, 0, width,
// height) of the client area.
BOOL GetWindowRect(HWND window, LPRECT rect);
BOOL GetClientRect(HWND window, LPRECT rect);
BOOL ScreenToClient(HWND window, LPPOINT point);
BOOL ClientToScreen(HWND window, LPPOINT point);
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count);
// The child of `parent` whose rectangle holds `point` (client coordinates of `parent`),
// hidden and disabled children included; `parent` itself when no child does; null when the
// point lies outside `parent`.
HWND ChildWindowFromPoint(HWND parent, POINT point);
// The deepest visible window at a screen point, in the topmost top-level window there.
HWND WindowFromPoint(POINT point);
// Moves and sizes a window (parent client coordinates); a change of size sends WM_SIZE
// with the new client size.
BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint);
#define SWP_NOSIZE 0x0001
#define SWP_NOMOVE 0x0002
#define SWP_NOZORDER 0x0004
#define SWP_NOREDRAW 0x0008
#define SWP_NOACTIVATE 0x0010
#define SWP_FRAMECHANGED 0x0020
BOOL SetWindowPos(HWND window, HWND insertAfter, int x, int y, int width, int height, UINT flags);
// Repainting is whole-screen and happens before the window system waits for input; these
// exist for code written for the platform and have nothing left to do.
BOOL InvalidateRect(HWND window, LPCRECT rect, BOOL erase);
BOOL UpdateWindow(HWND window);

BOOL PtInRect(const RECT* rect, POINT point);
BOOL SetRect(LPRECT rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(LPRECT rect);
BOOL IsRectEmpty(const RECT* rect);
BOOL OffsetRect(LPRECT rect, int dx, int dy);
BOOL InflateRect(LPRECT rect, int dx, int dy);
BOOL IntersectRect(LPRECT result, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);

// Icons from a resource library (win/resource.h IconTemplate). LoadIconW gives null when
// the library lacks the icon.
HICON LoadIconW(HINSTANCE instance, LPCWSTR name);
BOOL DestroyIcon(HICON icon);

#define CreateWindowEx CreateWindowExW
#define SetWindowText SetWindowTextW
#define GetWindowText GetWindowTextW
#define LoadIcon LoadIconW

#endif

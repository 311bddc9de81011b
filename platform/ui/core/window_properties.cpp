/*
 * Reads and changes the state of single windows: relatives, text, enabled and visible flags, and
 * the values behind GetWindowLongPtrW. Enabled and visible are bits of WindowObject::style, so
 * EnableWindow, ShowWindow and a write of GWL_STYLE touch the same field, but only the first two
 * announce the change by a message. Window text is set and fetched by messages, so that a class
 * can keep it in its own way. An unknown handle gives null, 0 or FALSE.
 */
#include "core/window_table.h"
#include "win/format.h"
#include "win/window.h"

using namespace platform::ui;

HWND GetParent(HWND window) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr) {
        return nullptr;
    }
    // For a window that is not a child the answer is its owner, so a result here does not mean
    // that one contains the other; IsChild tells that.
    return w->IsChild() ? w->parent : w->owner;
}

BOOL IsChild(HWND parent, HWND window) {
    // Climbs parent by parent and stops at the first top-level window, so owners do not count and
    // a window is not its own child. If A holds B and B holds C, IsChild(A, C) sees B, climbs
    // once, sees A and returns TRUE.
    for (WindowObject* w = FindWindowObject(window); w != nullptr && w->IsChild();
         w = FindWindowObject(w->parent)) {
        if (w->parent == parent) {
            return TRUE;
        }
    }
    return FALSE;
}

HWND GetWindow(HWND window, UINT relation) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr) {
        return nullptr;
    }
    if (relation == GW_CHILD) {
        return w->children.empty() ? nullptr : w->children.front();
    }
    if (relation == GW_OWNER) {
        return w->owner;
    }
    // The remaining relations are among children of one parent; a top-level window has none and
    // gets null.
    WindowObject* parent = FindWindowObject(w->parent);
    if (parent == nullptr) {
        return nullptr;
    }
    const auto& siblings = parent->children;
    std::size_t at = 0;
    while (at < siblings.size() && siblings[at] != window) {
        ++at;
    }
    switch (relation) {
    case GW_HWNDFIRST:
        return siblings.front();
    case GW_HWNDLAST:
        return siblings.back();
    case GW_HWNDNEXT:
        // In {A, B, C}, C is at 2 and 2 + 1 < 3 fails, so the last child has no next one.
        return at + 1 < siblings.size() ? siblings[at + 1] : nullptr;
    case GW_HWNDPREV:
        return at > 0 && at < siblings.size() ? siblings[at - 1] : nullptr;
    default:
        return nullptr;
    }
}

int GetDlgCtrlID(HWND window) {
    WindowObject* w = FindWindowObject(window);
    return w ? w->id : 0;
}

int GetClassNameW(HWND window, LPWSTR className, int maxCount) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr || className == nullptr || maxCount <= 0) {
        return 0;
    }
    return platform::CopyToBuffer(w->className, className, static_cast<std::size_t>(maxCount));
}

BOOL SetWindowTextW(HWND window, LPCWSTR text) {
    if (!IsWindow(window)) {
        return FALSE;
    }
    // A null text is sent as an empty one, so the procedure need not expect null here.
    return SendMessageW(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : L"")) != 0
               ? TRUE
               : FALSE;
}

int GetWindowTextW(HWND window, LPWSTR text, int maxCount) {
    if (text == nullptr || maxCount <= 0) {
        return 0;
    }
    // Leaves an empty string for the caller when the procedure does not answer WM_GETTEXT.
    text[0] = L'\0';
    return static_cast<int>(SendMessageW(window, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                         reinterpret_cast<LPARAM>(text)));
}

int GetWindowTextLengthW(HWND window) {
    return static_cast<int>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0));
}

// Returns whether the window was disabled before, not whether the call succeeded; an unknown
// handle also gives FALSE.
BOOL EnableWindow(HWND window, BOOL enable) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr) {
        return FALSE;
    }
    const bool wasDisabled = (w->style & WS_DISABLED) != 0;
    if (enable) {
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
    } else {
        w->style |= WS_DISABLED;
    }
    // Nothing changed, for example when a disabled window is disabled again (true == !FALSE), so
    // the focus stays and no WM_ENABLE is sent.
    if (wasDisabled == !enable) {
        return wasDisabled ? TRUE : FALSE;
    }
    if (!enable) {
        const HWND focus = GetFocus();
        // The focus is dropped also when it is on a descendant, which would otherwise go on
        // receiving keys inside a disabled window.
        if (focus == window || IsChild(window, focus)) {
            SetFocus(nullptr);
        }
    }
    SendMessageW(window, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled ? TRUE : FALSE;
}

BOOL IsWindowEnabled(HWND window) {
    WindowObject* w = FindWindowObject(window);
    return w != nullptr && (w->style & WS_DISABLED) == 0 ? TRUE : FALSE;
}

// Returns the earlier visibility. Only SW_HIDE hides; other commands merely set WS_VISIBLE, and
// WM_SHOWWINDOW goes out only on a real change.
BOOL ShowWindow(HWND window, int command) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr) {
        return FALSE;
    }
    const bool wasVisible = (w->style & WS_VISIBLE) != 0;
    const bool show = command != SW_HIDE;
    if (show) {
        w->style |= WS_VISIBLE;
    } else {
        w->style &= ~static_cast<DWORD>(WS_VISIBLE);
    }
    if (wasVisible != show) {
        SendMessageW(window, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    }
    return wasVisible ? TRUE : FALSE;
}

BOOL IsWindowVisible(HWND window) {
    WindowObject* w = FindWindowObject(window);
    // A window is visible only if it and the parents up to its top-level window have WS_VISIBLE; a
    // visible button in a hidden dialog gives FALSE. The owner plays no part.
    for (; w != nullptr; w = w->IsChild() ? FindWindowObject(w->parent) : nullptr) {
        if ((w->style & WS_VISIBLE) == 0) {
            return FALSE;
        }
        if (!w->IsChild()) {
            return TRUE;
        }
    }
    return FALSE;
}

LONG_PTR GetWindowLongPtrW(HWND window, int index) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr) {
        return 0;
    }
    switch (index) {
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_ID:
        return w->id;
    case GWL_STYLE:
        return static_cast<LONG_PTR>(w->style);
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(w->exStyle);
    case GWLP_USERDATA:
        return w->userData;
    default:
        return 0;
    }
}

// Writes the field directly: clearing WS_VISIBLE here sends no WM_SHOWWINDOW. A return of 0 can
// mean an unknown handle or index, or a previous value of 0.
LONG_PTR SetWindowLongPtrW(HWND window, int index, LONG_PTR value) {
    WindowObject* w = FindWindowObject(window);
    if (w == nullptr) {
        return 0;
    }
    const LONG_PTR previous = GetWindowLongPtrW(window, index);
    switch (index) {
    case GWLP_WNDPROC:
        // Zero is ignored, since SendMessageW answers 0 for a window without a procedure and the
        // window would go deaf.
        if (value != 0) {
            w->proc = reinterpret_cast<WNDPROC>(value);
        }
        break;
    case GWLP_ID:
        w->id = static_cast<int>(value);
        break;
    case GWL_STYLE:
        w->style = static_cast<DWORD>(value);
        break;
    case GWL_EXSTYLE:
        w->exStyle = static_cast<DWORD>(value);
        break;
    case GWLP_USERDATA:
        w->userData = value;
        break;
    default:
        return 0;
    }
    return previous;
}

LONG GetWindowLongW(HWND window, int index) {
    // Suits values that fit a LONG, such as styles; where pointers are wider, a procedure address
    // needs the Ptr form.
    return static_cast<LONG>(GetWindowLongPtrW(window, index));
}

LONG SetWindowLongW(HWND window, int index, LONG value) {
    return static_cast<LONG>(SetWindowLongPtrW(window, index, value));
}

// Only reports whether the handle is known; no area is recorded and no message is sent.
BOOL InvalidateRect(HWND window, LPCRECT, BOOL) {
    return IsWindow(window);
}

BOOL UpdateWindow(HWND window) {
    return IsWindow(window);
}

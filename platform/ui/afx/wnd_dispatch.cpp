#include "afx/window_map.h"

namespace {

bool IsInput(UINT message) {
    return (message >= WM_KEYDOWN && message <= WM_SYSKEYDOWN) ||
           (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL);
}

// The last message a window gets: the object lets go of the window after handling it.
LRESULT FinalMessage(CWnd* object, HWND window, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = object->WindowProc(WM_NCDESTROY, wParam, lParam);
    if (CWnd::FromHandlePermanent(window) == object) {
        object->UnsubclassWindow();
        object->PostNcDestroy();
    }
    return result;
}

// Kept out of the window procedure, which then passes a run of messages to one window on
// without a frame of its own.
[[gnu::noinline]] LRESULT AnyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* object = platform::afx::WindowMap().Permanent(window);
    if (object == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        return FinalMessage(object, window, wParam, lParam);
    }
    return object->WindowProc(message, wParam, lParam);
}

} // namespace

// A run of messages to one window passes straight on to its object.
LRESULT CALLBACK AfxWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    CWnd* last = platform::afx::LastPermanentObject(window);
    if (last != nullptr && message != WM_NCDESTROY) {
        return last->WindowProc(message, wParam, lParam);
    }
    return AnyMessage(window, message, wParam, lParam);
}

// One way in for every message: a disabled window takes no input, then the first entry of
// the maps (most derived class first) that matches, then the default procedure.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    if (OnWndMsg(message, wParam, lParam, &result)) {
        return result;
    }
    return DefWindowProc(message, wParam, lParam);
}

// The message is kept for Default() only while a handler runs: most messages a control gets
// have none and go straight on to its own procedure.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) {
    *result = 0;
    if (IsInput(message) && !::IsWindowEnabled(m_hWnd)) {
        return TRUE;
    }
    const AFX_MSGMAP_ENTRY* entry = FindMessageEntry(message, wParam);
    if (entry == nullptr) {
        return FALSE;
    }
    const CurrentMessage saved = m_current;
    m_current = CurrentMessage{message, wParam, lParam};
    *result = entry->handler(this, wParam, lParam);
    m_current = saved;
    return TRUE;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (m_pfnSuper != nullptr) {
        return CallWindowProcW(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcW(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::Default() {
    return DefWindowProc(m_current.message, m_current.wParam, m_current.lParam);
}

void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}

void CWnd::OnParentNotify(UINT, LPARAM) {
    Default();
}

BOOL CWnd::OnHelpInfo(HELPINFO*) {
    return static_cast<BOOL>(Default());
}

void CWnd::OnSize(UINT, int, int) {
    Default();
}

void CWnd::OnDestroy() {
    Default();
}

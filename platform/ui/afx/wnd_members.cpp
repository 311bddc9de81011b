/*
 * Forwards CWnd calls to the platform's window functions with m_hWnd as the window. Window handles
 * that come back go through FromHandle, so the caller gets the permanent object, a temporary
 * wrapper or null. Reading text into a CString asks for the length first and then fills the
 * string's own buffer. UpdateData runs the class's DoDataExchange and turns a CUserException into
 * a FALSE result.
 */
#include "afx/ddx.h"
#include "afx/wnd.h"

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendMessageW(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A null handle would make PostMessageW post to the thread's own queue and report success, so
    // it is answered with FALSE.
    return m_hWnd != nullptr ? ::PostMessageW(m_hWnd, message, wParam, lParam) : FALSE;
}

CWnd* CWnd::GetDlgItem(int id) const {
    // An unknown id gives null. A temporary result is freed after its window is gone, so callers
    // should not keep it.
    return FromHandle(::GetDlgItem(m_hWnd, id));
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    ::SetDlgItemTextW(m_hWnd, id, text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    const HWND item = ::GetDlgItem(m_hWnd, id);
    const int length = ::GetWindowTextLengthW(item);
    wchar_t* buffer = text.GetBufferSetLength(length);
    // The count includes the terminating zero, the length does not: for "Save" the length is 4 and
    // the count 5. ReleaseBuffer then cuts the string to what was really copied, since the
    // reported length may be larger.
    const int got = ::GetWindowTextW(item, buffer, length + 1);
    text.ReleaseBuffer(got);
    return got;
}

int CWnd::GetDlgItemText(int id, LPTSTR text, int maxCount) const {
    return static_cast<int>(::GetDlgItemTextW(m_hWnd, id, text, maxCount));
}

LRESULT CWnd::SendDlgItemMessage(int id, UINT message, WPARAM wParam, LPARAM lParam) {
    return ::SendDlgItemMessageW(m_hWnd, id, message, wParam, lParam);
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

void CWnd::SetWindowText(LPCTSTR text) {
    ::SetWindowTextW(m_hWnd, text);
}

int CWnd::GetWindowText(LPTSTR text, int maxCount) const {
    return ::GetWindowTextW(m_hWnd, text, maxCount);
}

void CWnd::GetWindowText(CString& text) const {
    const int length = ::GetWindowTextLengthW(m_hWnd);
    wchar_t* buffer = text.GetBufferSetLength(length);
    text.ReleaseBuffer(::GetWindowTextW(m_hWnd, buffer, length + 1));
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthW(m_hWnd);
}

void CWnd::GetWindowRect(LPRECT rect) const {
    ::GetWindowRect(m_hWnd, rect);
}

void CWnd::GetClientRect(LPRECT rect) const {
    ::GetClientRect(m_hWnd, rect);
}

void CWnd::ScreenToClient(LPPOINT point) const {
    ::ScreenToClient(m_hWnd, point);
}

void CWnd::ScreenToClient(LPRECT rect) const {
    // A RECT has the layout of two POINTs, so both corners are mapped in one call; null is
    // ignored.
    if (rect != nullptr) {
        ::MapWindowPoints(nullptr, m_hWnd, reinterpret_cast<LPPOINT>(rect), 2);
    }
}

void CWnd::ClientToScreen(LPPOINT point) const {
    ::ClientToScreen(m_hWnd, point);
}

void CWnd::ClientToScreen(LPRECT rect) const {
    if (rect != nullptr) {
        ::MapWindowPoints(m_hWnd, nullptr, reinterpret_cast<LPPOINT>(rect), 2);
    }
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const {
    return FromHandle(::ChildWindowFromPoint(m_hWnd, point));
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint) {
    ::MoveWindow(m_hWnd, x, y, width, height, repaint);
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect != nullptr) {
        // The platform wants a size, not edges: left 10 and right 50 become a width of 40.
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                   repaint);
    }
}

BOOL CWnd::SetWindowPos(const CWnd* insertAfter, int x, int y, int width, int height, UINT flags) {
    // Without insertAfter the handle is null, which equals HWND_TOP, so the window goes to the top
    // unless flags hold SWP_NOZORDER.
    return ::SetWindowPos(m_hWnd, insertAfter ? insertAfter->m_hWnd : nullptr, x, y, width, height,
                          flags);
}

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE));
}

namespace {

// FALSE means either that there is no such window or that the bits were already as asked; in both
// cases nothing is written.
BOOL Modify(HWND window, int index, DWORD remove, DWORD add) {
    if (!IsWindow(window)) {
        return FALSE;
    }
    const auto style = static_cast<DWORD>(::GetWindowLongW(window, index));
    // Removal comes first, so a bit named in both masks ends up set: style 6, remove 2, add 3
    // gives 7.
    const DWORD changed = (style & ~remove) | add;
    if (changed == style) {
        return FALSE;
    }
    ::SetWindowLongW(window, index, static_cast<LONG>(changed));
    return TRUE;
}

} // namespace

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    return Modify(m_hWnd, GWL_STYLE, remove, add);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT) {
    return Modify(m_hWnd, GWL_EXSTYLE, remove, add);
}

HICON CWnd::SetIcon(HICON icon, BOOL bigIcon) {
    // The answer to WM_SETICON is the icon used before, which goes back to the caller.
    return reinterpret_cast<HICON>(
        SendMessage(WM_SETICON, bigIcon ? ICON_BIG : ICON_SMALL, reinterpret_cast<LPARAM>(icon)));
}

HICON CWnd::GetIcon(BOOL bigIcon) const {
    // Calls the global function because the SendMessage member is not const.
    return reinterpret_cast<HICON>(
        ::SendMessageW(m_hWnd, WM_GETICON, bigIcon ? ICON_BIG : ICON_SMALL, 0));
}

BOOL CWnd::EnableWindow(BOOL enable) {
    return ::EnableWindow(m_hWnd, enable);
}

BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}

BOOL CWnd::ShowWindow(int command) {
    return ::ShowWindow(m_hWnd, command);
}

BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}

CWnd* CWnd::SetFocus() {
    // Returns the window that had the focus before, or null if there was none.
    return FromHandle(::SetFocus(m_hWnd));
}

CWnd* CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}

void CWnd::Invalidate(BOOL erase) {
    ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::DestroyWindow() {
    return m_hWnd != nullptr ? ::DestroyWindow(m_hWnd) : FALSE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return ::MessageBoxW(m_hWnd, text, caption, type);
}

BOOL CWnd::UpdateData(BOOL saveAndValidate) {
    // The flag sets the direction: TRUE reads the controls into the members, FALSE fills the
    // controls.
    CDataExchange exchange(this, saveAndValidate);
    try {
        // Fields exchanged before an exception keep their new values. Exceptions of other types
        // pass on to the caller.
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

// With nothing to exchange, UpdateData succeeds for a class that does not override this.
void CWnd::DoDataExchange(CDataExchange*) {}

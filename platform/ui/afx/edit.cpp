/*
 * Wraps the edit control's messages, so text, selection and limits live in the window and not in
 * the object. Positions count characters from 0.
 */
#include "afx/controls.h"

void CEdit::SetSel(int start, int end, BOOL noScroll) {
    SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
    // EM_SETSEL does not scroll by itself, so the caret is brought into view separately.
    if (!noScroll) {
        SendMessage(EM_SCROLLCARET);
    }
}

void CEdit::SetSel(DWORD selection, BOOL noScroll) {
    // The signed casts keep -1 intact: 0xFFFF0000 becomes start 0 and end -1, which selects
    // everything.
    SetSel(static_cast<short>(LOWORD(selection)), static_cast<short>(HIWORD(selection)), noScroll);
}

void CEdit::GetSel(int& start, int& end) const {
    // The control writes full 32-bit positions through these pointers, which the packed form below
    // cannot carry.
    DWORD s = 0;
    DWORD e = 0;
    ::SendMessageW(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&s), reinterpret_cast<LPARAM>(&e));
    start = static_cast<int>(s);
    end = static_cast<int>(e);
}

DWORD CEdit::GetSel() const {
    // Start is in the low word and end in the high word, so positions above 65535 need the other
    // overload.
    return static_cast<DWORD>(::SendMessageW(m_hWnd, EM_GETSEL, 0, 0));
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL canUndo) {
    SendMessage(EM_REPLACESEL, canUndo, reinterpret_cast<LPARAM>(text));
}

BOOL CEdit::SetTabStops() {
    // Zero stops restores the default spacing.
    return static_cast<BOOL>(SendMessage(EM_SETTABSTOPS, 0, 0));
}

BOOL CEdit::SetTabStops(const int& eachStop) {
    // A count of 1 repeats this distance across the line; larger counts give the position of each
    // stop. Both are in dialog units.
    return static_cast<BOOL>(SendMessage(EM_SETTABSTOPS, 1, reinterpret_cast<LPARAM>(&eachStop)));
}

BOOL CEdit::SetTabStops(int count, const int* stops) {
    return static_cast<BOOL>(
        SendMessage(EM_SETTABSTOPS, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(stops)));
}

void CEdit::LimitText(int maxChars) {
    SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(maxChars));
}

void CEdit::SetLimitText(UINT maxChars) {
    SendMessage(EM_SETLIMITTEXT, maxChars);
}

UINT CEdit::GetLimitText() const {
    return static_cast<UINT>(::SendMessageW(m_hWnd, EM_GETLIMITTEXT, 0, 0));
}

BOOL CEdit::SetReadOnly(BOOL readOnly) {
    return static_cast<BOOL>(SendMessage(EM_SETREADONLY, readOnly));
}

int CEdit::GetLineCount() const {
    return static_cast<int>(::SendMessageW(m_hWnd, EM_GETLINECOUNT, 0, 0));
}

int CEdit::GetFirstVisibleLine() const {
    return static_cast<int>(::SendMessageW(m_hWnd, EM_GETFIRSTVISIBLELINE, 0, 0));
}

void CEdit::LineScroll(int lines, int chars) {
    // The message takes characters first and lines second, the reverse of this method's
    // parameters.
    SendMessage(EM_LINESCROLL, static_cast<WPARAM>(chars), lines);
}

BOOL CEdit::GetModify() const {
    return static_cast<BOOL>(::SendMessageW(m_hWnd, EM_GETMODIFY, 0, 0));
}

void CEdit::SetModify(BOOL modified) {
    SendMessage(EM_SETMODIFY, modified);
}

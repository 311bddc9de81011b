/*
 * Wraps the list box messages, with the items and selection held by the window. Most calls go
 * through Send, which narrows the reply to int, and pass the control's own error values LB_ERR and
 * LB_ERRSPACE to the caller. Item indexes start at 0, and some messages give -1 a special meaning.
 */
#include "afx/controls.h"

namespace {

int Send(HWND list, UINT message, WPARAM wParam = 0, LPARAM lParam = 0) {
    return static_cast<int>(::SendMessageW(list, message, wParam, lParam));
}

LPARAM Text(LPCTSTR text) {
    return reinterpret_cast<LPARAM>(text);
}

} // namespace

int CListBox::GetCount() const {
    return Send(m_hWnd, LB_GETCOUNT);
}

int CListBox::AddString(LPCTSTR text) {
    return Send(m_hWnd, LB_ADDSTRING, 0, Text(text));
}

int CListBox::InsertString(int index, LPCTSTR text) {
    // Index -1 appends at the end; unlike LB_ADDSTRING, this message does not sort the item into
    // place.
    return Send(m_hWnd, LB_INSERTSTRING, static_cast<WPARAM>(index), Text(text));
}

int CListBox::DeleteString(UINT index) {
    return Send(m_hWnd, LB_DELETESTRING, index);
}

void CListBox::ResetContent() {
    Send(m_hWnd, LB_RESETCONTENT);
}

int CListBox::GetText(int index, LPTSTR buffer) const {
    // The buffer must have room for GetTextLen(index) characters and the terminator.
    return Send(m_hWnd, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
}

void CListBox::GetText(int index, CString& text) const {
    const int length = GetTextLen(index);
    // LB_ERR is negative, so a bad index gives an empty text and never reaches the buffer request.
    if (length < 0) {
        text.Empty();
        return;
    }
    wchar_t* buffer = text.GetBufferSetLength(length);
    text.ReleaseBuffer(GetText(index, buffer));
}

int CListBox::GetTextLen(int index) const {
    return Send(m_hWnd, LB_GETTEXTLEN, static_cast<WPARAM>(index));
}

DWORD_PTR CListBox::GetItemData(int index) const {
    // Sent directly because Send would cut the value to int and lose the upper half of a 64-bit
    // pointer. An error comes back as LB_ERR, which is all bits set here.
    return static_cast<DWORD_PTR>(
        ::SendMessageW(m_hWnd, LB_GETITEMDATA, static_cast<WPARAM>(index), 0));
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    return Send(m_hWnd, LB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(data));
}

void* CListBox::GetItemDataPtr(int index) const {
    // A bad index therefore gives a pointer with all bits set, not null.
    return reinterpret_cast<void*>(GetItemData(index));
}

int CListBox::SetItemDataPtr(int index, void* data) {
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}

int CListBox::FindString(int startAfter, LPCTSTR text) const {
    // Matches the start of an item, ignoring case. The search begins after startAfter and wraps
    // round to the top; -1 searches from the first item.
    return Send(m_hWnd, LB_FINDSTRING, static_cast<WPARAM>(startAfter), Text(text));
}

int CListBox::FindStringExact(int startAfter, LPCTSTR text) const {
    // Unlike FindString, the whole item must match, though case is still ignored.
    return Send(m_hWnd, LB_FINDSTRINGEXACT, static_cast<WPARAM>(startAfter), Text(text));
}

int CListBox::SelectString(int startAfter, LPCTSTR text) {
    return Send(m_hWnd, LB_SELECTSTRING, static_cast<WPARAM>(startAfter), Text(text));
}

int CListBox::GetCurSel() const {
    return Send(m_hWnd, LB_GETCURSEL);
}

int CListBox::SetCurSel(int index) {
    // Index -1 clears the selection, and the control then answers LB_ERR although nothing went
    // wrong.
    return Send(m_hWnd, LB_SETCURSEL, static_cast<WPARAM>(index));
}

int CListBox::GetSel(int index) const {
    return Send(m_hWnd, LB_GETSEL, static_cast<WPARAM>(index));
}

int CListBox::SetSel(int index, BOOL select) {
    // The message takes the state first and the index second. Index -1 applies the state to all
    // items of a multiple-selection list.
    return Send(m_hWnd, LB_SETSEL, static_cast<WPARAM>(select), index);
}

int CListBox::GetSelCount() const {
    // A single-selection list answers LB_ERR.
    return Send(m_hWnd, LB_GETSELCOUNT);
}

int CListBox::GetSelItems(int maxItems, int* items) const {
    // The array must hold maxItems entries; the result tells how many were filled.
    return Send(m_hWnd, LB_GETSELITEMS, static_cast<WPARAM>(maxItems),
                reinterpret_cast<LPARAM>(items));
}

int CListBox::SelItemRange(BOOL select, int first, int last) {
    // Both ends share one parameter at 16 bits each: 2 to 5 is sent as 0x00050002, so indexes must
    // not exceed 65535.
    return Send(m_hWnd, LB_SELITEMRANGE, static_cast<WPARAM>(select), MAKELPARAM(first, last));
}

int CListBox::GetCaretIndex() const {
    return Send(m_hWnd, LB_GETCARETINDEX);
}

int CListBox::SetCaretIndex(int index, BOOL scroll) {
    // With scroll FALSE the item is scrolled until fully visible; TRUE accepts a partly visible
    // one.
    return Send(m_hWnd, LB_SETCARETINDEX, static_cast<WPARAM>(index), scroll);
}

int CListBox::GetAnchorIndex() const {
    return Send(m_hWnd, LB_GETANCHORINDEX);
}

void CListBox::SetAnchorIndex(int index) {
    Send(m_hWnd, LB_SETANCHORINDEX, static_cast<WPARAM>(index));
}

int CListBox::GetTopIndex() const {
    return Send(m_hWnd, LB_GETTOPINDEX);
}

int CListBox::SetTopIndex(int index) {
    return Send(m_hWnd, LB_SETTOPINDEX, static_cast<WPARAM>(index));
}

// The class library's controls: thin members over the controls' messages.
#pragma once

#include "afx/wnd.h"
#include "win/controls.h"

// Gives edit, static, button and list box controls typed member functions on top of CWnd. The
// classes add no data members of their own: text, selection and items are held by the control's
// window, so the calls need a window that exists.
class CEdit : public CWnd {
public:
    // Selects from `start` to `end` (-1: the end); scrolls the caret into view unless asked
    // not to.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    // Both ends travel in one value, the start in the low word and the end in the high word.
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    // Tab stops in dialog units: every 32 (none given), every `eachStop`, or the list.
    BOOL SetTabStops();
    BOOL SetTabStops(const int& eachStop);
    BOOL SetTabStops(int count, const int* stops);
    void LimitText(int maxChars = 0);
    void SetLimitText(UINT maxChars);
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
    int GetLineCount() const;
    int GetFirstVisibleLine() const;
    void LineScroll(int lines, int chars = 0);
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
};

class CStatic : public CWnd {
public:
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
};

class CButton : public CWnd {
public:
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetState() const;
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
};

class CListBox : public CWnd {
public:
    int GetCount() const;
    int AddString(LPCTSTR text);
    // Puts the text at the index even in a sorted list box, where AddString finds the place by
    // order; -1 appends.
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    // The buffer has to hold GetTextLen(index) characters and the terminating null, since no size
    // is passed.
    int GetText(int index, LPTSTR buffer) const;
    void GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);
    // The search begins after the given item and wraps round; -1 starts at the top. This one
    // matches the beginning of an item, FindStringExact the whole text.
    int FindString(int startAfter, LPCTSTR text) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR text);
    // Single selection.
    int GetCurSel() const;
    int SetCurSel(int index);
    // Multiple selection.
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int GetSelCount() const;
    int GetSelItems(int maxItems, int* items) const;
    int SelItemRange(BOOL select, int first, int last);
    int GetCaretIndex() const;
    int SetCaretIndex(int index, BOOL scroll = TRUE);
    int GetAnchorIndex() const;
    void SetAnchorIndex(int index);
    int GetTopIndex() const;
    int SetTopIndex(int index);
};

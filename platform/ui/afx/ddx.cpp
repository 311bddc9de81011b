/*
 * Moves values between a dialog's controls and its variables, in the direction m_bSaveAndValidate
 * gives. Each function first looks up its control through the exchange, which remembers it so that
 * Fail can return the user to it. A missing control leaves the variable unchanged.
 */
#include "afx/ddx.h"

#include <cwchar>

HWND CDataExchange::PrepareCtrl(int id) {
    m_hWndLastControl = ::GetDlgItem(m_pDlgWnd ? m_pDlgWnd->m_hWnd : nullptr, id);
    return m_hWndLastControl;
}

// Focuses the last control, selects all its text for retyping and throws, so no code after a call
// to it runs.
void CDataExchange::Fail() {
    if (m_hWndLastControl != nullptr) {
        ::SetFocus(m_hWndLastControl);
        ::SendMessageW(m_hWndLastControl, EM_SETSEL, 0, -1);
    }
    throw CUserException{};
}

void DDX_Control(CDataExchange* exchange, int id, CWnd& control) {
    // The exchange can run many times, but the window is attached only once.
    if (control.m_hWnd != nullptr) {
        return;
    }
    // A template without the control leaves the member without a window: its members
    // then do nothing.
    if (const HWND window = exchange->PrepareCtrl(id)) {
        control.SubclassWindow(window);
    }
}

void DDX_Text(CDataExchange* exchange, int id, CString& value) {
    const HWND control = exchange->PrepareEditCtrl(id);
    if (control == nullptr) {
        return;
    }
    if (exchange->m_bSaveAndValidate) {
        const int length = GetWindowTextLengthW(control);
        wchar_t* buffer = value.GetBufferSetLength(length);
        // The count really copied sets the length, since GetWindowTextLengthW may report more than
        // the text holds.
        value.ReleaseBuffer(GetWindowTextW(control, buffer, length + 1));
    } else {
        SetWindowTextW(control, value);
    }
}

void DDX_Text(CDataExchange* exchange, int id, int& value) {
    const HWND control = exchange->PrepareEditCtrl(id);
    if (control == nullptr) {
        return;
    }
    if (!exchange->m_bSaveAndValidate) {
        SetWindowTextW(control, std::to_wstring(value).c_str());
        return;
    }
    wchar_t text[64];
    GetWindowTextW(control, text, 64);
    wchar_t* end = nullptr;
    const long parsed = std::wcstol(text, &end, 10);
    // Blanks after the number are accepted: "12 " gives 12, while "12a" stops at the letter and is
    // refused.
    while (end != nullptr && (*end == L' ' || *end == L'\t')) {
        ++end;
    }
    if (end == text || end == nullptr || *end != L'\0' || parsed < -2147483647L - 1 ||
        parsed > 2147483647L) {
        ::MessageBoxW(exchange->m_pDlgWnd ? exchange->m_pDlgWnd->m_hWnd : nullptr,
                      L"Please enter a whole number.", nullptr, MB_ICONEXCLAMATION);
        exchange->Fail();
    }
    // Reached only with a valid number, so refused text leaves the old value in place.
    value = static_cast<int>(parsed);
}

// CDialog: a modal dialog made from a template of the current resource library.
#pragma once

#include "afx/wnd.h"

#include <type_traits>

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    explicit CDialog(LPCTSTR templateName, CWnd* parent = nullptr);

    // Runs the dialog; gives the value given to EndDialog (IDOK, IDCANCEL ...) or -1 when
    // the template cannot be found or the dialog cannot be made.
    virtual INT_PTR DoModal();
    void EndDialog(int result);

    virtual BOOL OnInitDialog();

protected:
    virtual void OnOK();
    virtual void OnCancel();

    // The library that holds the template; null: the one the framework finds for it.
    HINSTANCE m_hTemplateInstance = nullptr;
    LPCTSTR m_lpszTemplateName = nullptr;
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    LRESULT HandleInitDialog(WPARAM, LPARAM);
    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()
};

INT_PTR CALLBACK AfxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog manager calls it as a dialog procedure: its calling convention must be that one.
static_assert(std::is_same_v<decltype(&AfxDlgProc), DLGPROC>);

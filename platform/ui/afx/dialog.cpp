/*
 * Runs a modal dialog on a CDialog object. DoModal passes the object as the creation parameter,
 * and AfxDlgProc attaches it to the window at WM_INITDIALOG. From then on the message map leads to
 * OnInitDialog, which fills the controls, and to OnOK or OnCancel, whose EndDialog value becomes
 * DoModal's result.
 */
#include "afx/dialog.h"

#include "afx/module_state.h"
#include "win/resource.h"

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_MESSAGE(WM_INITDIALOG, &CDialog::HandleInitDialog)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT templateId, CWnd* parent)
    : m_lpszTemplateName(MAKEINTRESOURCEW(templateId)), m_nIDHelp(templateId),
      m_pParentWnd(parent) {}

CDialog::CDialog(LPCTSTR templateName, CWnd* parent)
    : m_lpszTemplateName(templateName), m_pParentWnd(parent) {}

INT_PTR CALLBACK AfxDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages sent before WM_INITDIALOG carry no object, and FALSE leaves them to the dialog
    // manager's default handling.
    if (message != WM_INITDIALOG) {
        return FALSE;
    }
    // From here on the dialog's messages go through the object's maps.
    auto* object = reinterpret_cast<CDialog*>(lParam);
    if (object == nullptr || !object->SubclassWindow(dialog)) {
        return TRUE;
    }
    // This message was already being delivered when the window was subclassed, so it must be
    // passed to the object by hand.
    return object->WindowProc(WM_INITDIALOG, wParam, lParam);
}

INT_PTR CDialog::DoModal() {
    if (m_hWnd != nullptr) {
        return -1; // already running
    }
    HINSTANCE instance = m_hTemplateInstance;
    if (instance == nullptr) {
        instance = AfxFindResourceHandle(m_lpszTemplateName, RT_DIALOG);
    }
    // Without a parent window the thread's active window becomes the owner, which is disabled
    // while the dialog runs.
    HWND owner = m_pParentWnd != nullptr ? m_pParentWnd->GetSafeHwnd() : nullptr;
    if (owner == nullptr) {
        owner = GetActiveWindow();
    }
#ifdef _WIN32
    // The system's dialog manager finds the template in the library itself.
    if (instance == nullptr) {
        return -1;
    }
    return DialogBoxParamW(instance, m_lpszTemplateName, owner, &AfxDlgProc,
                           reinterpret_cast<LPARAM>(this));
#else
    const platform::res::DialogTemplate* tmpl =
        platform::res::FindDialog(instance, m_lpszTemplateName);
    if (tmpl == nullptr) {
        return -1;
    }
    return DialogBoxIndirectParamW(instance, tmpl, owner, &AfxDlgProc,
                                   reinterpret_cast<LPARAM>(this));
#endif
}

void CDialog::EndDialog(int result) {
    ::EndDialog(m_hWnd, result);
}

LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) {
    // The result travels back to the dialog manager: TRUE lets it set the initial focus, FALSE
    // keeps the focus an override has set.
    return OnInitDialog();
}

BOOL CDialog::OnInitDialog() {
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK() {
    // When reading the controls fails, the dialog stays open for the user to correct the input.
    if (!UpdateData(TRUE)) {
        return;
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

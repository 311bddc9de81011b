/*
 * Reads and writes named texts kept under the dialog's name, so SetDialogName must come before the
 * other two calls; without a name they fail.
 */
#include "ixui_dialog.h"
#include "zorn/dialog_data.h"

BEGIN_MESSAGE_MAP(CKyUiDialog, CKyUiBaseDialog)
END_MESSAGE_MAP()

CKyUiDialog::CKyUiDialog(UINT templateId, CWnd* parent, HINSTANCE resourceInstance)
    : CKyUiBaseDialog(templateId, parent, resourceInstance) {}

void CKyUiDialog::SetDialogName(LPCTSTR name) {
    m_dialogName = name ? name : L"";
}

BOOL CKyUiDialog::GetDialogData(LPCTSTR name, CString& value) const {
    bool found = false;
    if (name != nullptr && !m_dialogName.IsEmpty()) {
        // value is overwritten even when nothing is found, so callers must go by the result.
        value = CString(zorn::GetDialogData(m_dialogName.str(), name, &found));
    } else {
        value.Empty();
    }
    return found ? TRUE : FALSE;
}

BOOL CKyUiDialog::SetDialogData(LPCTSTR name, LPCTSTR value) {
    if (name == nullptr || m_dialogName.IsEmpty()) {
        return FALSE;
    }
    // A null value is passed on as empty text.
    return zorn::SetDialogData(m_dialogName.str(), name, value ? value : L"") ? TRUE : FALSE;
}

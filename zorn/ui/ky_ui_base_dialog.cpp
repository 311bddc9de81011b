/*
 * Makes a dialog resizable and moves its controls by rules. SetControlProperty records the rules
 * and the present layout, and OnSize places the controls from that record.
 */
#include "control_layout.h"
#include "ixui_dialog.h"

BEGIN_MESSAGE_MAP(CKyUiBaseDialog, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

CKyUiBaseDialog::CKyUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE resourceInstance)
    : CDialog(templateId, parent) {
    m_hTemplateInstance = resourceInstance;
}

BOOL CKyUiBaseDialog::OnInitDialog() {
    const BOOL result = CDialog::OnInitDialog();
    ModifyStyle(0, WS_THICKFRAME); // the host's dialogs can be resized
    return result;
}

// Replaces all earlier rules, so the dialog's controls must already exist. A missing control gives
// FALSE, but the other rows still take effect.
BOOL CKyUiBaseDialog::SetControlProperty(const _dlgControlTag* rows, int count) {
    m_rows.clear();
    m_startRects.clear();
    CRect client;
    GetClientRect(&client);
    m_startSize = SIZE{client.Width(), client.Height()};
    BOOL all = TRUE;
    for (int i = 0; rows != nullptr && i < count; ++i) {
        CWnd* control = GetDlgItem(static_cast<int>(rows[i].id));
        if (control == nullptr) {
            all = FALSE;
            continue;
        }
        CRect rect;
        control->GetWindowRect(&rect);
        // GetWindowRect gives screen coordinates, while MoveWindow takes a child's position in its
        // parent's client area.
        ScreenToClient(&rect);
        m_startRects[rows[i].id] = rect;
        m_rows.push_back(rows[i]);
    }
    return all;
}

void CKyUiBaseDialog::OnSize(UINT type, int cx, int cy) {
    CDialog::OnSize(type, cx, cy);
    // Until rules are set the list is empty, so earlier size messages move nothing.
    const auto placed = zorn::ui::LayOutControls(m_rows, m_startRects, m_startSize, SIZE{cx, cy});
    for (const auto& [id, rect] : placed) {
        if (CWnd* control = GetDlgItem(static_cast<int>(id))) {
            control->MoveWindow(&rect);
        }
    }
}

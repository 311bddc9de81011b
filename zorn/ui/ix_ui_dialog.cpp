/*
 * Passes its construction arguments to CKyUiDialog and handles no messages itself.
 */
#include "ixui_dialog.h"

BEGIN_MESSAGE_MAP(CIxUiDialog, CKyUiDialog)
END_MESSAGE_MAP()

CIxUiDialog::CIxUiDialog(UINT templateId, CWnd* parent, HINSTANCE resourceInstance)
    : CKyUiDialog(templateId, parent, resourceInstance) {}

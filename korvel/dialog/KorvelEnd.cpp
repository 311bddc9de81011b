#include "Korvel.h"

#include "catalogue/SysRcd.h"

#include "IxTreskoRes/resource_ids.h"

void CKorvel::StoreMask() {
    GetDlgItemText(IDC_MASK, maskText);
    SetDialogData(L"LastMask", maskText);
}

void CKorvel::OnOK() {
    // Enter in the value edit leaves it as much as a click elsewhere does: its text is
    // checked first, and a refused text keeps the dialog open for correction.
    if (::GetFocus() == valueEdit.GetSafeHwnd() && !CheckValue()) {
        return;
    }
    StoreMask();
    // Hidden records too, in the catalogue's order; a value the host now refuses is dropped.
    POSITION position = records.GetHeadPosition();
    while (position != nullptr) {
        const auto* record = static_cast<const CSysRcd*>(records.GetNext(position));
        if (record->hasPendingValue) {
            CString value = record->pendingValue;
            ApplyValue(value, record->typeIndex, record->name, FALSE);
        }
    }
    CIxUiDialog::OnOK();
}

void CKorvel::OnCancel() {
    StoreMask();
    // Ends as OK does, but with nothing applied; the command does not look at the result.
    CIxUiDialog::OnOK();
}

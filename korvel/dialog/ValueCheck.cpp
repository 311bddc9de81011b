#include "Korvel.h"

#include "catalogue/SysRcd.h"
#include "catalogue/VariableType.h"
#include "module/LoadResString.h"
#include "values/GetVar.h"

#include "IxTreskoRes/resource_ids.h"

namespace {

UINT RefusalText(int reason) {
    switch (reason) {
    case 20:
        return IDS_REFUSED_READ_ONLY;
    case 21:
        return IDS_REFUSED_ZERO;
    case 22:
        return IDS_REFUSED_RANGE;
    default:
        return IDS_REFUSED_OTHER;
    }
}

// The host keeps its reason until someone clears it.
int TakeRefusalReason() {
    const int reason = GetVarInt(L"ERRNO");
    ResultBuffer cleared;
    cleared.type = IX_RTSHORT;
    cleared.shortValue = 0;
    ixedSetVar(L"ERRNO", &cleared);
    return reason;
}

} // namespace

void CKorvel::OnKillFocusValue() {
    // The check runs once the focus change is over.
    PostMessage(WM_APPLYVALUE, IDC_NEW_VALUE, 0);
}

LRESULT CKorvel::OnApplyValue(WPARAM, LPARAM) {
    if (!validateOnKillFocus) {
        validateOnKillFocus = TRUE;
        return 0;
    }
    CheckValue();
    validateOnKillFocus = TRUE;
    return 0;
}

bool CKorvel::CheckValue() {
    if (variableList.SendMessage(LB_GETSELCOUNT) != 1) {
        return true;
    }
    // Text that the user has not changed since the panel put it there holds nothing new:
    // taking it would write back the panel's rounded form of the current value.
    if (!valueEdit.GetModify()) {
        return true;
    }
    SetDlgItemText(IDC_MESSAGE, L"");
    const LRESULT data = variableList.SendMessage(LB_GETITEMDATA, shownIndex);
    if (data == LB_ERR || data == 0) {
        return true;
    }
    auto* record = reinterpret_cast<CSysRcd*>(data);
    const CString name = record->name;
    CString text;
    valueEdit.GetWindowText(text);
    if (record->typeIndex == vtSwitch && text.CompareNoCase(L"On") == 0) {
        text = L"1";
    } else if (record->typeIndex == vtSwitch && text.CompareNoCase(L"Off") == 0) {
        text = L"0";
    }

    if (ApplyValue(text, record->typeIndex, name, TRUE) == IX_RTNORM) {
        record->pendingValue = text;
        record->hasPendingValue = true;
        return true;
    }
    ShowRefusal(*record);
    return false;
}

void CKorvel::ShowRefusal(const CSysRcd& record) {
    const int reason = TakeRefusalReason();
    MessageBeep(MB_ICONEXCLAMATION);
    SetDlgItemText(IDC_MESSAGE, LoadResString(RefusalText(reason)));
    variableList.SendMessage(LB_SETSEL, TRUE, shownIndex);
    variableList.SendMessage(LB_SETCARETINDEX, shownIndex, FALSE);
    if (record.typeIndex != vtSwitch) {
        valueEdit.SetFocus();
        valueEdit.SendMessage(EM_SETSEL, 0, -1);
        valueEdit.SendMessage(EM_SCROLLCARET);
    }
}

void CKorvel::OnParentNotify(UINT message, LPARAM lParam) {
    CIxUiDialog::OnParentNotify(message, lParam);
    if (LOWORD(message) != WM_LBUTTONDOWN) {
        return;
    }
    // The mouse on Cancel takes the focus from the value edit: that check is not wanted.
    // From anywhere else no check follows, and the flag would skip a later, wanted one.
    const CWnd* child = ChildWindowFromPoint(CPoint(LOWORD(lParam), HIWORD(lParam)));
    if (child != nullptr && child->GetDlgCtrlID() == IDCANCEL &&
        ::GetFocus() == valueEdit.GetSafeHwnd()) {
        validateOnKillFocus = FALSE;
    }
}

#include "Korvel.h"

#include "catalogue/SysRcd.h"
#include "values/GetVar.h"

#include "IxTreskoRes/resource_ids.h"

namespace {

// How the controls follow a change of the dialog's size: the list grows down, the fields
// grow right, the description takes both, the buttons move half right and all the way down.
const _dlgControlTag kControlProperties[] = {
    {IDC_VARIABLE_LIST, 0x20, 100},
    {IDC_NEW_VALUE, 0x10, 100},
    {IDC_CURRENT_VALUE, 0x10, 100},
    {IDC_CATALOGUE_VALUE, 0x10, 100},
    {IDC_DESCRIPTION, 0x30, 100},
    {IDC_SAVE, 0x01, 50},
    {IDC_SAVE, 0x02, 100},
    {IDC_LOAD, 0x01, 50},
    {IDC_LOAD, 0x02, 100},
    {IDOK, 0x01, 50},
    {IDOK, 0x02, 100},
    {IDCANCEL, 0x01, 50},
    {IDCANCEL, 0x02, 100},
    {ID_HELP, 0x01, 50},
    {ID_HELP, 0x02, 100},
    {IDC_MESSAGE, 0x12, 100},
};

// The description's tab stops, in dialog template units.
const int kDescriptionTabStop = 14;

} // namespace

BOOL CKorvel::OnInitDialog() {
    SetDialogName(L"Vexa:Korvel");
    CIxUiDialog::OnInitDialog();
    SetControlProperty(kControlProperties,
                       sizeof(kControlProperties) / sizeof(kControlProperties[0]));
    if (m_hIcon != nullptr) {
        SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_hIcon));
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_hIcon));
    }
    // A mouse button pressed on Cancel then reaches the dialog, which skips the value check.
    if (CWnd* cancel = GetDlgItem(IDCANCEL)) {
        cancel->ModifyStyleEx(WS_EX_NOPARENTNOTIFY, 0);
    }

    lunits = GetVarInt(L"LUNITS");
    luprec = GetVarInt(L"LUPREC");
    if (!LoadCatalogue()) {
        // Ends once this returns, without storing the mask.
        CIxUiDialog::OnCancel();
    }

    POSITION position = records.GetHeadPosition();
    while (position != nullptr) {
        AddListItem(static_cast<CSysRcd*>(records.GetNext(position)));
    }
    descriptionEdit.SetTabStops(1, &kDescriptionTabStop);

    GetDialogData(L"LastMask", maskText);
    SetDlgItemText(IDC_MASK, maskText);
    if (!maskText.IsEmpty() && variableList.GetCount() == 0) {
        SetDlgItemText(IDC_MASK, L"");
    }

    SelectFirstItem();
    ShowSelection();
    maskEdit.SetFocus();
    maskEdit.SendMessage(EM_SETSEL, 0, -1);
    maskEdit.SendMessage(EM_SCROLLCARET);
    return FALSE;
}

/*
 * Keeps the detail fields in step with the variable list. A selection change leads to
 * ShowSelection, which blanks the fields unless exactly one row is selected, and otherwise fills
 * them from the CSysRcd held as that row's item data. It also records the row in shownIndex,
 * through which CheckValue later finds the record that the edited text belongs to.
 */
#include "Korvel.h"

#include "catalogue/NameTables.h"
#include "catalogue/SysRcd.h"
#include "catalogue/VariableType.h"
#include "module/LoadResString.h"

#include "IxTreskoRes/resource_ids.h"

namespace {

// The catalogue writes line breaks and tabs as backslash-n and backslash-t.
CString DescriptionText(const CString& description) {
    CString text = description;
    text.Replace(L"\\n", L"\r\n");
    text.Replace(L"\\t", L"\t");
    return text;
}

} // namespace

void CKorvel::OnSelChangeList() {
    ShowSelection();
}

void CKorvel::SetSaveCaption(UINT textId) {
    SetDlgItemText(IDC_SAVE, LoadResString(textId));
}

void CKorvel::ShowSelection() {
    const int selected = static_cast<int>(variableList.SendMessage(LB_GETSELCOUNT));
    SetDlgItemText(IDC_MESSAGE, L"");
    if (selected != 1) {
        for (const int id : {IDC_NEW_VALUE, IDC_CURRENT_VALUE, IDC_CATALOGUE_VALUE, IDC_STORAGE,
                             IDC_TYPE, IDC_DESCRIPTION}) {
            SetDlgItemText(id, L"");
        }
        valueEdit.EnableWindow(FALSE);
        SetSaveCaption(IDS_SAVE_SELECTED);
        return;
    }

    // Fewer rows than catalogueCount means that a filter hides some: 40 rows of 300 give the
    // filtered caption, 300 of 300 the other.
    const bool filtered = variableList.SendMessage(LB_GETCOUNT) < catalogueCount;
    SetSaveCaption(filtered ? IDS_SAVE_ONE_FILTERED : IDS_SAVE_ONE_ALL);
    int index = 0;
    variableList.SendMessage(LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&index));
    // Keeps its old value when the selection count is not one; CheckValue tests that count before
    // using it.
    shownIndex = index;
    const auto* record =
        reinterpret_cast<const CSysRcd*>(variableList.SendMessage(LB_GETITEMDATA, index));

    SetDlgItemText(IDC_TYPE, typeNames[record->typeIndex]);
    SetDlgItemText(IDC_STORAGE, storageNames[record->storageIndex]);
    SetDlgItemText(IDC_CATALOGUE_VALUE, record->catalogueValue);
    SetDlgItemText(IDC_NEW_VALUE, L"");
    valueEdit.EnableWindow(!record->readOnly);
    const CString current = CurrentValueText(*record);
    SetDlgItemText(IDC_CURRENT_VALUE, current);

    if (record->hasPendingValue) {
        CString pending = record->pendingValue;
        // CheckValue stores On and Off as 1 and 0, so a pending switch value is turned back into
        // words here.
        if (record->typeIndex == vtSwitch && pending == L"1") {
            pending = LoadResString(IDS_SWITCH_ON);
        } else if (record->typeIndex == vtSwitch && pending == L"0") {
            pending = LoadResString(IDS_SWITCH_OFF);
        }
        SetDlgItemText(IDC_NEW_VALUE, pending);
    } else if (record->readOnly) {
        SetDlgItemText(IDC_NEW_VALUE, LoadResString(IDS_READ_ONLY_VALUE));
    } else {
        SetDlgItemText(IDC_NEW_VALUE, current);
    }
    SetDlgItemText(IDC_DESCRIPTION, DescriptionText(record->description));
    variableList.SetFocus();
}

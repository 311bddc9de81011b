/*
 * Drives a dialog whose handlers report what they did through ixutPrintf, the message control or
 * both. The message map leads input to the handlers, which work on the control members that
 * DoDataExchange attaches. Leaving the value edit posts a check to the dialog itself, and
 * checkOnKillFocus lets a press on Cancel suppress that check. The name is loaded from the dialog
 * data at the start and stored again on OK.
 */
#include "ui_test_dialog.h"

#include "afx/module_state.h"
#include "ixut.h"
#include "ui_test_ids.h"

BEGIN_MESSAGE_MAP(CUiTestDialog, CIxUiDialog)
ON_EN_CHANGE(IDC_NAME, &CUiTestDialog::OnChangeName)
ON_LBN_SELCHANGE(IDC_ITEMS, &CUiTestDialog::OnSelChangeItems)
ON_EN_KILLFOCUS(IDC_VALUE, &CUiTestDialog::OnKillFocusValue)
ON_MESSAGE(WM_CHECK_VALUE, &CUiTestDialog::OnCheckValue)
ON_WM_PARENTNOTIFY()
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_SELECT_ALL, &CUiTestDialog::OnSelectAll)
ON_COMMAND(ID_SELECT_NONE, &CUiTestDialog::OnSelectNone)
ON_BN_CLICKED(IDC_ASK, &CUiTestDialog::OnAsk)
ON_BN_CLICKED(IDC_OPEN, &CUiTestDialog::OnOpen)
ON_BN_CLICKED(IDC_SAVE, &CUiTestDialog::OnSave)
ON_WM_HELPINFO()
END_MESSAGE_MAP()

namespace {

// IDOK needs two rows because its X and Y moves carry different numbers, 50 and 100, while a row
// has a single number for all its flags. IDCANCEL uses 100 for both and fits in one.
const _dlgControlTag kResizeRows[] = {
    {IDC_ITEMS, KYUI_GROW_HEIGHT, 100},
    {IDC_NAME, KYUI_GROW_WIDTH, 100},
    {IDOK, KYUI_MOVE_X, 50},
    {IDOK, KYUI_MOVE_Y, 100},
    {IDCANCEL, KYUI_MOVE_X | KYUI_MOVE_Y, 100},
    {IDC_MESSAGE, KYUI_GROW_WIDTH | KYUI_MOVE_Y, 100},
};

} // namespace

CUiTestDialog::CUiTestDialog(CWnd* parent) : CIxUiDialog(IDD_UI_TEST, parent, nullptr) {
    icon = LoadIcon(AfxFindResourceHandle(MAKEINTRESOURCE(IDI_UI_TEST), RT_ICON),
                    MAKEINTRESOURCE(IDI_UI_TEST));
}

void CUiTestDialog::DoDataExchange(CDataExchange* exchange) {
    CIxUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_NAME, nameEdit);
    DDX_Control(exchange, IDC_ITEMS, itemList);
    DDX_Control(exchange, IDC_VALUE, valueEdit);
    DDX_Control(exchange, IDC_MESSAGE, messageText);
    DDX_Text(exchange, IDC_NAME, nameText);
}

BOOL CUiTestDialog::OnInitDialog() {
    SetDialogName(L"Vexa:UiTest");
    CIxUiDialog::OnInitDialog();
    SetControlProperty(kResizeRows, sizeof kResizeRows / sizeof kResizeRows[0]);
    if (icon != nullptr) {
        SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
    }
    // Controls made from a dialog template normally carry this style. Without its removal, a press
    // on Cancel would send no WM_PARENTNOTIFY, and OnParentNotify could not suppress the value
    // check.
    GetDlgItem(IDCANCEL)->ModifyStyleEx(WS_EX_NOPARENTNOTIFY, 0);
    for (const wchar_t* item : {L"alpha", L"beta", L"gamma", L"delta"}) {
        // AddString returns the index where the item landed, so the data follows the item's real
        // place: index 0 gets 1, index 3 gets 4.
        const int at = itemList.AddString(item);
        itemList.SetItemData(at, static_cast<DWORD_PTR>(at + 1));
    }
    itemList.SetSel(0, TRUE);
    GetDialogData(L"Name", nameText);
    SetDlgItemText(IDC_NAME, nameText);
    nameEdit.SetFocus();
    nameEdit.SetSel(0, -1);
    // FALSE tells the dialog manager that the focus is already set. TRUE would make it choose the
    // first control itself.
    return FALSE;
}

void CUiTestDialog::OnOK() {
    // The text is read and stored before the base's OnOK, while the edit still exists.
    GetDlgItemText(IDC_NAME, nameText);
    SetDialogData(L"Name", nameText);
    ixutPrintf(L"ok: name=%s", nameText.GetString());
    CIxUiDialog::OnOK();
}

void CUiTestDialog::OnCancel() {
    ixutPrintf(L"cancel");
    CIxUiDialog::OnCancel();
}

void CUiTestDialog::OnChangeName() {
    CString text;
    GetDlgItemText(IDC_NAME, text);
    messageText.SetWindowText(L"name: " + text);
}

void CUiTestDialog::OnSelChangeItems() {
    CString line;
    line.Format(L"selected %d, caret %d", itemList.GetSelCount(), itemList.GetCaretIndex());
    messageText.SetWindowText(line);
    ixutPrintf(L"%s", line.GetString());
}

void CUiTestDialog::OnKillFocusValue() {
    // Posted rather than checked here, so the focus change is finished before OnCheckValue may
    // move the focus back.
    PostMessage(WM_CHECK_VALUE, IDC_VALUE, 0);
}

LRESULT CUiTestDialog::OnCheckValue(WPARAM, LPARAM) {
    // Consumes the suppression: this one check is skipped and the flag is set again, so the next
    // loss of focus is checked as usual.
    if (!checkOnKillFocus) {
        checkOnKillFocus = true;
        return 0;
    }
    CString value;
    valueEdit.GetWindowText(value);
    if (value == L"bad") {
        MessageBeep(MB_ICONEXCLAMATION);
        messageText.SetWindowText(L"refused");
        ixutPrintf(L"refused");
        valueEdit.SetFocus();
        // Selects the whole refused text, so that typing replaces it.
        valueEdit.SetSel(0, -1);
    } else {
        ixutPrintf(L"checked: %s", value.GetString());
    }
    return 0;
}

void CUiTestDialog::OnParentNotify(UINT message, LPARAM lParam) {
    CIxUiDialog::OnParentNotify(message, lParam);
    // The low word holds the event. For a button press, lParam is the point in the dialog's client
    // coordinates, which is what ChildWindowFromPoint expects.
    if (LOWORD(message) != WM_LBUTTONDOWN) {
        return;
    }
    CWnd* child = ChildWindowFromPoint(CPoint(lParam));
    if (child != nullptr && child->GetDlgCtrlID() == IDCANCEL) {
        // The notification arrives before the button takes the focus, so the flag is already down
        // when the value edit's loss of focus leads to a check.
        checkOnKillFocus = false;
    }
}

void CUiTestDialog::OnContextMenu(CWnd*, CPoint point) {
    CRect rect;
    itemList.GetWindowRect(&rect);
    // Both the point and the rectangle are in screen coordinates, so they compare without
    // conversion.
    if (!rect.PtInRect(point)) {
        ixutPrintf(L"no menu at %d,%d", static_cast<int>(point.x), static_cast<int>(point.y));
        return;
    }
    CMenu menu;
    if (!menu.Attach(::LoadMenu(AfxFindResourceHandle(MAKEINTRESOURCE(IDR_UI_TEST_MENU), RT_MENU),
                                MAKEINTRESOURCE(IDR_UI_TEST_MENU)))) {
        return;
    }
    // The dialog owns the popup, so a chosen item comes back as a command and reaches OnSelectAll
    // or OnSelectNone through the message map.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN, point.x, point.y, this);
    menu.DestroyMenu();
}

// The caret item ends up selected either way: with four items, true reports 4 and false reports 1.
// The caret is read first and put back afterwards. Selecting by program sends no LBN_SELCHANGE, so
// the count is printed here.
void CUiTestDialog::SelectAll(bool select) {
    const int caret = itemList.GetCaretIndex();
    for (int i = 0; i < itemList.GetCount(); ++i) {
        itemList.SetSel(i, select ? TRUE : FALSE);
    }
    itemList.SetSel(caret, TRUE);
    itemList.SetCaretIndex(caret, FALSE);
    ixutPrintf(L"menu: %d selected", itemList.GetSelCount());
}

void CUiTestDialog::OnSelectAll() {
    SelectAll(true);
}

void CUiTestDialog::OnSelectNone() {
    SelectAll(false);
}

void CUiTestDialog::OnAsk() {
    const int answer = MessageBox(L"Keep the name?", L"UI Test", MB_YESNO | MB_ICONQUESTION);
    // Prints the button's ID: 6 for Yes, 7 for No.
    ixutPrintf(L"answer %d", answer);
}

// Opening demands an existing file, while saving asks before overwriting one. OFN_NOCHANGEDIR
// keeps the process's current directory as it was in both cases.
void CUiTestDialog::ChooseFile(BOOL open) {
    CFileDialog dialog(
        open, L"svf", L"*.svf",
        open ? OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST
             : OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST,
        L"Save files (*.svf)|*.svf|Scripts (*.scr)|*.scr|All files (*.*)|*.*||", nullptr, 0, TRUE);
    if (dialog.DoModal() != IDOK) {
        ixutPrintf(L"file: cancelled");
        return;
    }
    ixutPrintf(L"file: %s", dialog.GetPathName().GetString());
}

void CUiTestDialog::OnOpen() {
    ChooseFile(TRUE);
}

void CUiTestDialog::OnSave() {
    ChooseFile(FALSE);
}

BOOL CUiTestDialog::OnHelpInfo(HELPINFO* info) {
    // Prints -1 when there is no help information to read a control ID from.
    ixutPrintf(L"help for %d", info ? info->iCtrlId : -1);
    return TRUE;
}

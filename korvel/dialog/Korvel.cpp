#include "Korvel.h"

#include "ValueConversion.h"
#include "catalogue/SysRcd.h"
#include "module/ModuleEntry.h"
#include "values/GetVar.h"
#include "values/VariableRules.h"
#include "win/dialogs.h"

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
    {IDC_PENDING_COUNT, 0x01, 50},
    {IDC_PENDING_COUNT, 0x02, 100},
};

// The description's tab stops, in dialog template units.
const int kDescriptionTabStop = 14;

// The catalogue writes line breaks and tabs as backslash-n and backslash-t.
CString DescriptionText(const CString& description) {
    CString text = description;
    text.Replace(L"\\n", L"\r\n");
    text.Replace(L"\\t", L"\t");
    return text;
}

UINT RefusalText(int reason) {
    switch (reason) {
    case IX_SETVAR_READONLY:
        return IDS_REFUSED_READ_ONLY;
    case IX_SETVAR_ZERO:
        return IDS_REFUSED_ZERO;
    case IX_SETVAR_RANGE:
        return IDS_REFUSED_RANGE;
    default:
        return IDS_REFUSED_OTHER;
    }
}

// The host keeps its reason until someone clears it.
void ClearRefusalReason() {
    ResultBuffer cleared;
    cleared.type = IX_RTSHORT;
    cleared.shortValue = 0;
    ixedSetVar(L"ERRNO", &cleared);
}

int TakeRefusalReason() {
    const int reason = GetVarInt(L"ERRNO");
    ClearRefusalReason();
    return reason;
}

// A pending value as the value edit shows it: a switch by its word.
CString PendingValueText(const CSysRcd& record) {
    if (record.typeIndex == vtSwitch && record.pendingValue == L"1") {
        return LoadResString(IDS_SWITCH_ON);
    }
    if (record.typeIndex == vtSwitch && record.pendingValue == L"0") {
        return LoadResString(IDS_SWITCH_OFF);
    }
    return record.pendingValue;
}

// The HTML Help entry for wide strings, export 15 of its library.
using HtmlHelpProc = HWND(WINAPI*)(HWND owner, LPCWSTR file, UINT command, DWORD_PTR data);
const WORD kHtmlHelpOrdinal = 15;
const UINT kDisplayTopic = 0;

HWND WINAPI HelpFallback(HWND owner, LPCWSTR, UINT, DWORD_PTR) {
    MessageBoxW(owner, L"HTML Help not installed", L"Tresko Tools Help", MB_ICONWARNING);
    return nullptr;
}

// Looked up once; the library stays loaded for the process's life.
HtmlHelpProc FindHtmlHelp() {
    HMODULE library = LoadLibraryW(L"HHCtrl.ocx");
    FARPROC entry =
        library != nullptr ? GetProcAddress(library, MAKEINTRESOURCEA(kHtmlHelpOrdinal)) : nullptr;
    // The export's own type is known here, not to GetProcAddress: through the generic
    // function pointer type the cast says so.
    return entry != nullptr ? reinterpret_cast<HtmlHelpProc>(reinterpret_cast<void (*)()>(entry))
                            : &HelpFallback;
}

bool ShowHelp() {
    static const HtmlHelpProc htmlHelp = FindHtmlHelp();
    TCHAR helpFile[1024] = {};
    if (ixedFindFile(L"vexa.chm", helpFile, 1024) != IX_RTNORM) {
        return false;
    }
    TCHAR topic[100] = {};
    wsprintfW(topic, L"/html/%s.htm", L"korvel");
    return htmlHelp(nullptr, helpFile, kDisplayTopic, reinterpret_cast<DWORD_PTR>(topic)) !=
           nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CKorvel, CIxUiDialog)
ON_BN_CLICKED(ID_HELP, &CKorvel::OnHelp)
ON_BN_CLICKED(IDC_LOAD, &CKorvel::OnLoad)
ON_BN_CLICKED(IDC_SAVE, &CKorvel::OnSave)
ON_LBN_SELCHANGE(IDC_VARIABLE_LIST, &CKorvel::OnSelChangeList)
ON_WM_CONTEXTMENU()
ON_COMMAND(ID_SELECT_NONE, &CKorvel::OnSelectNone)
ON_COMMAND(ID_SELECT_ALL, &CKorvel::OnSelectAll)
ON_MESSAGE(WM_APPLYVALUE, &CKorvel::OnApplyValue)
ON_EN_KILLFOCUS(IDC_NEW_VALUE, &CKorvel::OnKillFocusValue)
ON_EN_CHANGE(IDC_MASK, &CKorvel::OnChangeMask)
ON_WM_PARENTNOTIFY()
ON_WM_HELPINFO()
END_MESSAGE_MAP()

CKorvel::CKorvel(CWnd* parent)
    : CIxUiDialog(IDD_KORVEL, parent, nullptr), cataloguePath(L"korvel.dat"),
      validateOnKillFocus(TRUE), typedRecord(nullptr), staleListReport(false), catalogueCount(0),
      lunits(2), luprec(4), shownIndex(0), records(10) {
    m_hIcon = ::LoadIcon(AfxFindResourceHandle(MAKEINTRESOURCE(IDI_KORVEL), RT_GROUP_ICON),
                         MAKEINTRESOURCE(IDI_KORVEL));
}

CKorvel::~CKorvel() {
    DeleteRecords(records);
}

void CKorvel::DoDataExchange(CDataExchange* exchange) {
    CIxUiDialog::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_NEW_VALUE, valueEdit);
    DDX_Control(exchange, IDC_MESSAGE, messageText);
    DDX_Control(exchange, IDC_MASK, maskEdit);
    DDX_Control(exchange, IDC_DESCRIPTION, descriptionEdit);
    DDX_Control(exchange, IDC_CURRENT_VALUE, currentValueEdit);
    DDX_Control(exchange, IDC_CATALOGUE_VALUE, catalogueValueEdit);
    DDX_Control(exchange, IDC_STORAGE, storageEdit);
    DDX_Control(exchange, IDC_TYPE, typeEdit);
    DDX_Control(exchange, IDC_VARIABLE_LIST, variableList);
    DDX_Text(exchange, IDC_MASK, maskText);
}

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

void CKorvel::StoreMask() {
    GetDlgItemText(IDC_MASK, maskText);
    SetDialogData(L"LastMask", maskText);
}

void CKorvel::OnOK() {
    // Enter in the value edit leaves it as much as a click elsewhere does: its text is
    // checked first, and a refused text keeps the dialog open for correction.
    if (::GetFocus() == valueEdit.GetSafeHwnd()) {
        TakeTypedValue();
        if (!CheckTypedValue()) {
            return;
        }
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

void CKorvel::AddListItem(CSysRcd* record) {
    // The item's data is set where the list put the item, so a sorted list works too.
    const int index = static_cast<int>(variableList.SendMessage(
        LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(record->name.GetString())));
    variableList.SendMessage(LB_SETITEMDATA, index, reinterpret_cast<LPARAM>(record));
}

void CKorvel::SelectFirstItem() {
    variableList.SendMessage(LB_SETSEL, TRUE, 0);
    variableList.SendMessage(LB_SETCARETINDEX, 0);
    variableList.SendMessage(LB_SETTOPINDEX, 0);
}

void CKorvel::OnChangeMask() {
    maskEdit.GetWindowText(maskText);
    // The list is rebuilt from the records, never from its own items.
    if (!records.IsEmpty()) {
        variableList.SendMessage(LB_RESETCONTENT);
        POSITION position = records.GetHeadPosition();
        while (position != nullptr) {
            auto* record = static_cast<CSysRcd*>(records.GetNext(position));
            if (maskText.IsEmpty() || ixutWcMatchEx(record->name, maskText, true)) {
                AddListItem(record);
            }
        }
        if (variableList.SendMessage(LB_GETCOUNT) > 0) {
            SelectFirstItem();
        }
        // With nothing listed the panel empties too: nothing can be typed for a variable that
        // is not there.
        ShowSelection();
    }

    const int count = static_cast<int>(variableList.SendMessage(LB_GETCOUNT));
    const bool filtered = !maskText.IsEmpty() && count != 0 && count != catalogueCount;
    SetSaveCaption(filtered ? IDS_SAVE_ONE_FILTERED : IDS_SAVE_ONE_ALL);
    // ShowSelection moved the focus to the list; typing goes on in the mask.
    maskEdit.SetFocus();
}

void CKorvel::OnSelChangeList() {
    if (staleListReport) {
        staleListReport = false;
        return;
    }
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
                             IDC_TYPE, IDC_DESCRIPTION, IDC_PENDING_MARK}) {
            SetDlgItemText(id, L"");
        }
        valueEdit.EnableWindow(FALSE);
        SetSaveCaption(IDS_SAVE_SELECTED);
        return;
    }

    const bool filtered = variableList.SendMessage(LB_GETCOUNT) < catalogueCount;
    SetSaveCaption(filtered ? IDS_SAVE_ONE_FILTERED : IDS_SAVE_ONE_ALL);
    int index = 0;
    variableList.SendMessage(LB_GETSELITEMS, 1, reinterpret_cast<LPARAM>(&index));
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

    SetDlgItemText(IDC_PENDING_MARK,
                   record->hasPendingValue ? LoadResString(IDS_PENDING_MARK) : CString());
    if (record->hasPendingValue) {
        SetDlgItemText(IDC_NEW_VALUE, PendingValueText(*record));
    } else if (record->readOnly) {
        SetDlgItemText(IDC_NEW_VALUE, LoadResString(IDS_READ_ONLY_VALUE));
    } else {
        SetDlgItemText(IDC_NEW_VALUE, current);
    }
    SetDlgItemText(IDC_DESCRIPTION, DescriptionText(record->description));
    variableList.SetFocus();
}

CString CKorvel::CurrentValueText(const CSysRcd& record) {
    CString text;
    switch (record.typeIndex) {
    case vtPoint2D:
    case vtPoint3D:
    case vtVector3D: {
        // A value that the host does not give as a point shows as zeros.
        double point[3] = {0.0, 0.0, 0.0};
        ReadPointVar(record.name, point);
        return FormatPoint(point, PointCoordinates(record.typeIndex), lunits, luprec,
                           LoadResString(IDS_POINT_SEPARATOR));
    }
    case vtEnum:
    case vtInteger:
    case vtShort:
        if (HasVarRule(record.name, vrNoValue)) {
            valueEdit.EnableWindow(FALSE);
            return LoadResString(IDS_REINIT_VALUE);
        }
        if (HasVarRule(record.name, vrDegrees)) {
            text = WholeDegreesText(GetVarReal(record.name));
        } else {
            text.Format(L"%d", GetVarInt(record.name));
        }
        return text;
    case vtReal: {
        double real = 0.0;
        ReadRealVar(record.name, real);
        return FormatNumber(real, lunits, luprec);
    }
    case vtChar:
    case vtString:
        return GetVarText(record.name);
    case vtSwitch:
        return LoadResString(GetVarInt(record.name) == 1 ? IDS_SWITCH_ON : IDS_SWITCH_OFF);
    default:
        return text;
    }
}

void CKorvel::OnKillFocusValue() {
    // Taken now: by the time the check runs, a click on the list may have refilled the panel.
    TakeTypedValue();
    // The check runs once the focus change is over.
    PostMessage(WM_APPLYVALUE, IDC_NEW_VALUE, 0);
}

LRESULT CKorvel::OnApplyValue(WPARAM, LPARAM) {
    if (!validateOnKillFocus) {
        validateOnKillFocus = TRUE;
        typedRecord = nullptr;
        return 0;
    }
    CheckTypedValue();
    validateOnKillFocus = TRUE;
    return 0;
}

void CKorvel::TakeTypedValue() {
    typedRecord = nullptr;
    // Text that the user has not changed since the panel put it there holds nothing new:
    // taking it would write back the panel's rounded form of the current value.
    if (variableList.SendMessage(LB_GETSELCOUNT) != 1 || !valueEdit.GetModify()) {
        return;
    }
    const LRESULT data = variableList.SendMessage(LB_GETITEMDATA, shownIndex);
    if (data == LB_ERR || data == 0) {
        return;
    }
    typedRecord = reinterpret_cast<CSysRcd*>(data);
    valueEdit.GetWindowText(typedText);
}

bool CKorvel::CheckTypedValue() {
    CSysRcd* record = typedRecord;
    const CString typed = typedText;
    typedRecord = nullptr;
    if (record == nullptr) {
        return true;
    }
    SetDlgItemText(IDC_MESSAGE, L"");
    CString text = typed;
    text.Trim();
    int on = 0;
    if (record->typeIndex == vtSwitch && ReadSwitch(text, on)) {
        text = on != 0 ? L"1" : L"0";
    }
    // The reason read after a refusal is then the host's for this value; text that gives no
    // value never reaches the host and leaves none.
    ClearRefusalReason();
    if (ApplyValue(text, record->typeIndex, record->name, TRUE) != IX_RTNORM) {
        ShowRefusal(*record, typed);
        return false;
    }
    record->pendingValue = text;
    record->hasPendingValue = true;
    // Refilled before the check ran (Select none on the same variable), the panel shows the
    // value now pending; text typed since stays.
    const int index = ListIndexOf(*record);
    if (index >= 0 && ShowsOnly(index)) {
        SetDlgItemText(IDC_PENDING_MARK, LoadResString(IDS_PENDING_MARK));
        if (!valueEdit.GetModify()) {
            SetDlgItemText(IDC_NEW_VALUE, PendingValueText(*record));
        }
    }
    ShowPendingCount();
    return true;
}

void CKorvel::ShowPendingCount() {
    int count = 0;
    POSITION position = records.GetHeadPosition();
    while (position != nullptr) {
        count += static_cast<const CSysRcd*>(records.GetNext(position))->hasPendingValue ? 1 : 0;
    }
    CString text;
    if (count > 0) {
        text.Format(LoadResString(IDS_PENDING_COUNT), count);
    }
    SetDlgItemText(IDC_PENDING_COUNT, text);
}

void CKorvel::ShowRefusal(const CSysRcd& record, const CString& typed) {
    const int reason = TakeRefusalReason();
    MessageBeep(MB_ICONEXCLAMATION);
    // A click on the list took the focus from the value edit and its button is still down:
    // the list tells its selection when the click ends (or it loses the focus), which is
    // after this refusal has shown the variable again.
    staleListReport = ::GetCapture() == variableList.GetSafeHwnd();
    const int index = ListIndexOf(record);
    if (index >= 0) {
        // The list may have moved on: the variable alone is selected and shown again.
        if (!ShowsOnly(index)) {
            variableList.SendMessage(LB_SETSEL, FALSE, -1);
            variableList.SendMessage(LB_SETSEL, TRUE, index);
            ShowSelection();
        }
        variableList.SendMessage(LB_SETCARETINDEX, index, FALSE);
        if (!valueEdit.GetModify()) {
            // Marked as typed, the text is checked again when the edit is left unchanged.
            valueEdit.SetWindowText(typed);
            valueEdit.SetModify(TRUE);
        }
    }
    SetDlgItemText(IDC_MESSAGE, LoadResString(RefusalText(reason)));
    if (record.typeIndex != vtSwitch) {
        valueEdit.SetFocus();
        valueEdit.SendMessage(EM_SETSEL, 0, -1);
        valueEdit.SendMessage(EM_SCROLLCARET);
    }
}

int CKorvel::ListIndexOf(const CSysRcd& record) {
    const int count = static_cast<int>(variableList.SendMessage(LB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
        if (variableList.SendMessage(LB_GETITEMDATA, i) == reinterpret_cast<LRESULT>(&record)) {
            return i;
        }
    }
    return -1;
}

bool CKorvel::ShowsOnly(int index) {
    return variableList.SendMessage(LB_GETSELCOUNT) == 1 &&
           variableList.SendMessage(LB_GETSEL, index) > 0;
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

int CKorvel::ApplyValue(CString& value, int typeIndex, CString name, BOOL testOnly) {
    value.Trim();
    // The parsing cuts this copy, as long as the text, into pieces.
    CString working = value;
    LPTSTR text = working.GetBuffer();

    ResultBuffer saved;
    const bool haveSaved = testOnly && ixedGetVar(name, &saved) == IX_RTNORM;

    int status = IX_RTNORM;
    ResultBuffer newValue;
    switch (ConvertValue(text, typeIndex, name, lunits, newValue)) {
    case crSet:
        status = ixedSetVar(name, &newValue);
        break;
    case crRefused:
        status = IX_RTERROR;
        break;
    case crNothing:
        break;
    }
    working.ReleaseBuffer();

    if (haveSaved) {
        ixedSetVar(name, &saved);
        if (saved.type == IX_RTSTR) {
            zorn_free(saved.text);
        }
    }
    return status;
}

// A menu asked for from the keyboard comes at (-1, -1), outside the list: no menu then.
void CKorvel::OnContextMenu(CWnd*, CPoint point) {
    CRect listRect;
    variableList.GetWindowRect(&listRect);
    if (!PtInRect(&listRect, point)) {
        return;
    }
    const LPCTSTR menuName = MAKEINTRESOURCE(IDR_LIST_MENU);
    CMenu menu;
    if (!menu.Attach(::LoadMenu(AfxFindResourceHandle(menuName, RT_MENU), menuName))) {
        return;
    }
    if (CMenu* commands = menu.GetSubMenu(0)) {
        commands->TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_LEFTBUTTON, point.x, point.y,
                                 this, nullptr);
    }
    menu.DestroyMenu();
}

void CKorvel::OnSelectAll() {
    SelectAllItems(true);
}

void CKorvel::OnSelectNone() {
    SelectAllItems(false);
}

// Selection messages raise no selection change: the panel is refreshed once, at the end.
void CKorvel::SelectAllItems(bool select) {
    // The menu leaves the focus where it was: what was typed in the value edit is taken for
    // its variable before the selection changes under it.
    if (::GetFocus() == valueEdit.GetSafeHwnd()) {
        variableList.SetFocus();
    }
    const int caret = static_cast<int>(variableList.SendMessage(LB_GETCARETINDEX));
    const int top = static_cast<int>(variableList.SendMessage(LB_GETTOPINDEX));
    const int count = static_cast<int>(variableList.SendMessage(LB_GETCOUNT));
    for (int i = 0; i < count; ++i) {
        const bool selected = variableList.SendMessage(LB_GETSEL, i) > 0;
        if (selected != select) {
            variableList.SendMessage(LB_SETSEL, select ? TRUE : FALSE, i);
        }
    }
    // Select none keeps the caret item.
    variableList.SendMessage(LB_SETSEL, TRUE, caret);
    variableList.SendMessage(LB_SETCARETINDEX, caret, FALSE);
    if (top != -1) {
        variableList.SendMessage(LB_SETTOPINDEX, top);
    }
    ShowSelection();
}

// Both ways to ask for help show the same topic; the base classes' help is never asked.
void CKorvel::OnHelp() {
    ShowHelp();
}

BOOL CKorvel::OnHelpInfo(HELPINFO*) {
    ShowHelp();
    return TRUE;
}

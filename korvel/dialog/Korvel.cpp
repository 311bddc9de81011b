#include "Korvel.h"

#include "catalogue/RecordList.h"

#include "IxTreskoRes/resource_ids.h"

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
      validateOnKillFocus(TRUE), catalogueCount(0), lunits(2), luprec(4), shownIndex(0),
      records(10) {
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

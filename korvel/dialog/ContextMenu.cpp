#include "Korvel.h"

#include "IxTreskoRes/resource_ids.h"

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

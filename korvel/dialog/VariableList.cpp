#include "Korvel.h"

#include "catalogue/SysRcd.h"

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

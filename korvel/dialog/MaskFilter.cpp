#include "Korvel.h"

#include "catalogue/SysRcd.h"

#include "IxTreskoRes/resource_ids.h"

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
            ShowSelection();
        }
    }

    const int count = static_cast<int>(variableList.SendMessage(LB_GETCOUNT));
    const bool filtered = !maskText.IsEmpty() && count != 0 && count != catalogueCount;
    SetSaveCaption(filtered ? IDS_SAVE_ONE_FILTERED : IDS_SAVE_ONE_ALL);
    // ShowSelection moved the focus to the list; typing goes on in the mask.
    maskEdit.SetFocus();
}

#include "KorvelCommand.h"

#include "LoadResString.h"
#include "ResourceScope.h"
#include "dialog/Korvel.h"

#include "IxTreskoRes/resource_ids.h"

void OnKorvelCommand() {
    // The dialog, its icon, its menu and every text come from the resource library.
    ResourceScope scope;
    CKorvel dialog(CWnd::FromHandle(kysw_zornMainWnd()));
    TCHAR found[260] = {};
    if (ixedFindFile(dialog.cataloguePath, found, 260) == IX_RTNORM) {
        dialog.cataloguePath = found;
        dialog.DoModal();
    } else {
        ixutPrintf(LoadResString(IDS_CATALOGUE_NOT_FOUND), dialog.cataloguePath);
    }
}

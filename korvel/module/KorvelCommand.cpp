#include "KorvelCommand.h"

#include "LoadResString.h"
#include "ResourceScope.h"

#include "IxTreskoRes/resource_ids.h"

void OnKorvelCommand() {
    ResourceScope scope;
    const CString cataloguePath = L"korvel.dat";
    wchar_t found[260] = {};
    if (ixedFindFile(cataloguePath, found, 260) != IX_RTNORM) {
        ixutPrintf(LoadResString(IDS_CATALOGUE_NOT_FOUND), cataloguePath);
        return;
    }
}

/*
 * Runs the dialog's Load and Save commands: each asks ChooseVarFile for a path, and the path's
 * ending picks the action. A cancelled dialog, or an ending not compared here, reads and writes
 * nothing.
 */
#include "dialog/Korvel.h"

#include "ExtensionOf.h"
#include "VarFileDialog.h"
#include "module/ResourceScope.h"

void CKorvel::OnLoad() {
    ResourceScope scope;
    const CString path = ChooseVarFile(true);
    if (!path.IsEmpty() && ExtensionOf(path).CompareNoCase(L"SVF") == 0) {
        RestoreFromFile(path);
    }
}

void CKorvel::OnSave() {
    ResourceScope scope;
    const CString path = ChooseVarFile(false);
    if (path.IsEmpty()) {
        return;
    }
    const CString ending = ExtensionOf(path);
    if (ending.CompareNoCase(L"SCR") == 0) {
        WriteScriptFile(path);
    } else if (ending.CompareNoCase(L"SVF") == 0) {
        WriteSaveFile(path);
    }
}

#include "dialog/Korvel.h"

#include "ClearingName.h"
#include "RestoreLog.h"
#include "SaveLine.h"
#include "StringQuotes.h"
#include "VarTypeLookup.h"
#include "catalogue/VariableType.h"
#include "module/LoadResString.h"

#include "IxTreskoRes/resource_ids.h"

namespace {

// Sets one value for good; false when it is not set.
bool RestoreValue(CKorvel& dialog, SaveLine& line, int typeIndex) {
    CString& value = line.value;
    value.Trim();
    // The host's texts end at a NUL: the part before it is not what the file holds.
    if (value.Find(L'\0') >= 0) {
        return false;
    }
    if (typeIndex == vtString) {
        TakeOffSaveQuotes(value);
    }
    // The browser leaves these alone when the value typed is empty; a file that holds an
    // empty one means it, and the host clears them with a full stop.
    if (value.IsEmpty() && (typeIndex == vtChar || typeIndex == vtString) &&
        IsClearedByFullStop(line.name)) {
        value = L".";
    }
    return dialog.ApplyValue(value, typeIndex, line.name, FALSE) == IX_RTNORM;
}

void ShowSummary(HWND owner, const CRestoreLog& log) {
    CString text;
    if (log.Failures() > 0) {
        text.Format(LoadResString(IDS_RESTORE_FAILED).GetString(), log.Failures(), log.BaseName());
    } else {
        text = LoadResString(IDS_RESTORE_ALL_SET);
    }
    ::MessageBoxW(owner, text, LoadResString(IDS_RESTORE_CAPTION), 0);
}

} // namespace

BOOL CKorvel::RestoreFromFile(LPCTSTR path) {
    if (!textFile.Open(path, CFile::typeText)) {
        ixutPrintf(LoadResString(IDS_CANNOT_OPEN_FILE), path);
        return FALSE;
    }
    const CVarTypeLookup types(records);
    CRestoreLog log;
    CString text;
    SaveLine line;
    while (textFile.ReadString(text)) {
        if (!ReadSaveLine(text, line)) {
            continue;
        }
        const int typeIndex = types.Find(line.name);
        if (typeIndex >= 0 && !RestoreValue(*this, line, typeIndex)) {
            log.AddFailure(line.name);
        }
    }
    textFile.Close();
    log.Close();
    ShowSummary(GetSafeHwnd(), log);
    return TRUE;
}

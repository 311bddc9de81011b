#include "Korvel.h"

#include "catalogue/Catalogue.h"
#include "module/ModuleEntry.h"
#include "values/VariableRules.h"
#include "varfiles/SaveFile.h"
#include "varfiles/ScriptFile.h"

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
        HasVarRule(line.name, vrClearedByFullStop)) {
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

BOOL CKorvel::LoadCatalogue() {
    if (!ReadCatalogue(textFile, cataloguePath, records)) {
        return FALSE;
    }
    catalogueCount = static_cast<int>(records.GetCount());
    return TRUE;
}

int CKorvel::FindVarType(LPCTSTR name) {
    return CVarTypeLookup(records).Find(name);
}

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

void CKorvel::WriteSaveFile(LPCTSTR path) {
    WriteRecordLines(path, variableList, [this](const CSysRcd& record, CString& line) {
        if (record.readOnly) {
            return false;
        }
        line = EscapeForSaveFile(L"_" + record.name + L" " + SaveValueText(record, lunits, luprec));
        return true;
    });
}

void CKorvel::WriteScriptFile(LPCTSTR path) {
    WriteRecordLines(path, variableList, [this](const CSysRcd& record, CString& line) {
        line = ScriptLine(record, ScriptValueText(record, luprec));
        return true;
    });
}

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

#include "Korvel.h"

#include "catalogue/Catalogue.h"
#include "module/ModuleEntry.h"
#include "values/VariableRules.h"
#include "varfiles/SaveFile.h"
#include "varfiles/ScriptFile.h"
#include "win/fileapi.h"

#include "IxTreskoRes/resource_ids.h"

#include <cstring>
#include <new>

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

// No restore without a summary: how many values failed and where they are listed, or that
// the file held nothing to restore.
void ShowSummary(HWND owner, LPCTSTR path, int applied, const CRestoreLog& log) {
    CString text;
    const int failures = log.Failures();
    if (applied == 0) {
        text.Format(LoadResString(IDS_RESTORE_NOTHING).GetString(), path);
    } else if (failures == 0) {
        text = LoadResString(IDS_RESTORE_ALL_SET);
    } else if (failures == 1) {
        text.Format(
            LoadResString(log.Written() ? IDS_RESTORE_FAILED_ONE : IDS_RESTORE_FAILED_ONE_NO_LOG)
                .GetString(),
            log.FullName());
    } else {
        text.Format(LoadResString(log.Written() ? IDS_RESTORE_FAILED : IDS_RESTORE_FAILED_NO_LOG)
                        .GetString(),
                    failures, log.FullName());
    }
    ::MessageBoxW(owner, text, LoadResString(IDS_RESTORE_CAPTION), 0);
}

// Devices and pipes are refused before they are opened: reading one might never end, or
// wait for ever.
bool IsRegularFile(LPCTSTR path) {
    HANDLE handle = CreateFileW(path, 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        // Opening the file will say what is wrong.
        return true;
    }
    const bool regular = GetFileType(handle) == FILE_TYPE_DISK;
    CloseHandle(handle);
    return regular;
}

// A save file written as UTF-8 by another program may begin with a byte order mark.
void SkipByteOrderMark(CFile& file) {
    static const BYTE kMark[] = {0xEF, 0xBB, 0xBF};
    BYTE start[sizeof(kMark)] = {};
    if (file.Read(start, sizeof(start)) != sizeof(start) ||
        memcmp(start, kMark, sizeof(kMark)) != 0) {
        file.Seek(0, CFile::begin);
    }
}

// The message box of a file name that the button cannot take.
void RefuseName(CWnd& dialog, UINT textId, LPCTSTR path) {
    CString text;
    text.Format(LoadResString(textId).GetString(), path);
    CString caption;
    dialog.GetWindowText(caption);
    ::MessageBoxW(dialog.GetSafeHwnd(), text, caption, MB_OK | MB_ICONEXCLAMATION);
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
    if (path.IsEmpty()) {
        return;
    }
    if (ExtensionOf(path).CompareNoCase(L"SVF") != 0) {
        RefuseName(*this, IDS_LOAD_WRONG_ENDING, path);
        return;
    }
    RestoreFromFile(path);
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
    } else {
        RefuseName(*this, IDS_SAVE_WRONG_ENDING, path);
    }
}

void CKorvel::WriteSaveFile(LPCTSTR path) {
    WriteRecordLines(path, variableList, [this](const CSysRcd& record, CVarFileStream& file) {
        if (record.readOnly) {
            return;
        }
        CString value;
        if (!SaveValueText(record, lunits, luprec, value)) {
            file.LeaveOut(record.name);
            return;
        }
        file.WriteLine(record.name, EscapeForSaveFile(L"_" + record.name + L" " + value));
    });
}

void CKorvel::WriteScriptFile(LPCTSTR path) {
    WriteRecordLines(path, variableList, [this](const CSysRcd& record, CVarFileStream& file) {
        CString value;
        if (!ScriptValueText(record, luprec, value)) {
            // Named once, whether or not the comment itself could be written.
            if (file.WriteLine(record.name, NoValueLine(record))) {
                file.LeaveOut(record.name);
            }
            return;
        }
        file.WriteLine(record.name, ScriptLine(record, value));
    });
}

BOOL CKorvel::RestoreFromFile(LPCTSTR path) {
    if (!IsRegularFile(path)) {
        ixutPrintf(LoadResString(IDS_NOT_REGULAR_FILE), path);
        return FALSE;
    }
    if (!textFile.Open(path, CFile::typeText)) {
        ixutPrintf(LoadResString(IDS_CANNOT_OPEN_FILE), path);
        return FALSE;
    }
    const CVarTypeLookup types(records);
    CRestoreLog log;
    int applied = 0;
    // The values set before a failure stay set, and are in the log if refused; the browser
    // goes on as it was.
    try {
        SkipByteOrderMark(textFile);
        CString text;
        SaveLine line;
        while (textFile.ReadString(text)) {
            if (!ReadSaveLine(text, line)) {
                continue;
            }
            const int typeIndex = types.Find(line.name);
            if (typeIndex < 0) {
                continue;
            }
            ++applied;
            if (!RestoreValue(*this, line, typeIndex)) {
                log.AddFailure(line.name);
            }
        }
        textFile.Close();
    } catch (CFileException* error) {
        error->Delete();
        textFile.Abort();
        log.Close();
        ixutPrintf(LoadResString(IDS_CANNOT_OPEN_FILE), path);
        return FALSE;
    } catch (const std::bad_alloc&) {
        textFile.Abort();
        log.Close();
        ixutPrintf(LoadResString(IDS_NO_MEMORY), path);
        return FALSE;
    }
    log.Close();
    ShowSummary(GetSafeHwnd(), path, applied, log);
    return TRUE;
}

/*
 * Holds both directions of the save file and the log of a failed restore. SaveValueText turns a
 * record into text on the way out; ReadSaveLine, CVarTypeLookup and TakeOffSaveQuotes take a line
 * apart again on the way in. CRestoreLog is fed through AddFailure during the restore, and its
 * Written is meaningful only after Close.
 */
#include "SaveFile.h"

#include "catalogue/SysRcd.h"
#include "module/ModuleEntry.h"
#include "values/GetVar.h"
#include "values/VariableRules.h"
#include "win/fileapi.h"

#include "IxTreskoRes/resource_ids.h"

namespace {

CString NumberText(int value) {
    CString text;
    text.Format(L"%d", value);
    return text;
}

bool IntegerText(const CString& name, CString& text) {
    const UINT rules = VarRules(name);
    // The rules are fetched once and tested twice: a variable kept in degrees is read as a real,
    // the others as an int, which then becomes either a word or a plain number.
    if ((rules & vrDegrees) != 0) {
        double radians = 0.0;
        if (!ReadRealVar(name, radians)) {
            return false;
        }
        text = WholeDegreesText(radians);
        return true;
    }
    int value = 0;
    if (!ReadIntVar(name, value)) {
        return false;
    }
    text = (rules & (vrDragModeWords | vrUcsIconWords)) != 0 ? VarWordText(value, rules)
                                                             : NumberText(value);
    return true;
}

bool IsEnclosed(const CString& value) {
    const int length = value.GetLength();
    return length >= 2 && value[0] == L'"' && value[length - 1] == L'"';
}

// The map compares keys exactly, so records and look-ups must both pass through here to match in
// any case.
std::wstring Key(const CString& name) {
    CString upper = name;
    return upper.MakeUpper().str();
}

} // namespace

bool SaveValueText(const CSysRcd& record, int lunits, int luprec, CString& text) {
    switch (record.typeIndex) {
    case vtPoint2D:
    case vtPoint3D:
    case vtVector3D:
        return FilePointText(record.name, PointCoordinates(record.typeIndex), lunits, luprec,
                             LoadResString(IDS_POINT_SEPARATOR), text);
    case vtReal:
        return FileRealText(record.name, lunits, luprec, text);
    case vtEnum:
    case vtInteger:
    case vtShort:
    case vtSwitch:
        return IntegerText(record.name, text);
    case vtChar:
        return ReadTextVar(record.name, text);
    case vtString:
        if (!ReadTextVar(record.name, text)) {
            return false;
        }
        text = QuotedForSaveFile(text);
        return true;
    default:
        // A type without a case still succeeds, with an empty text; false is kept for a host that
        // gives no value.
        text.Empty();
        return true;
    }
}

CString QuotedForSaveFile(const CString& value) {
    // An empty value has no blank and is not enclosed, so it stays without quotes.
    if (value.Find(L' ') < 0 && !IsEnclosed(value)) {
        return value;
    }
    return L"\"" + value + L"\"";
}

void TakeOffSaveQuotes(CString& value) {
    if (IsEnclosed(value)) {
        value = value.Mid(1, value.GetLength() - 2);
    }
}

bool ReadSaveLine(const CString& line, SaveLine& parsed) {
    if (line.IsEmpty()) {
        return false;
    }
    const int blank = line.Find(L' ');
    const CString token = blank < 0 ? line : line.Left(blank);
    parsed.name = !token.IsEmpty() && token[0] == L'_' ? token.Mid(1) : token;
    const int length = parsed.name.GetLength();
    // The count starts from the name without its low line, so "_LUNITS 2" gives Mid(7), " 2", and
    // "LUNITS 2" gives "2". "_LUNITS " still gives a blank, which is how an empty value gets past
    // the test below.
    parsed.value = line.GetLength() > length ? line.Mid(length + 1) : CString();
    return !parsed.value.IsEmpty();
}

CVarTypeLookup::CVarTypeLookup(const CObList& records) {
    types.reserve(static_cast<std::size_t>(records.GetCount()));
    POSITION position = records.GetHeadPosition();
    while (position != nullptr) {
        const auto* record = static_cast<const CSysRcd*>(records.GetNext(position));
        // emplace leaves an existing key alone, which is what makes the first of several records
        // with one name count.
        types.emplace(Key(record->name), record->typeIndex);
    }
}

int CVarTypeLookup::Find(const CString& name) const {
    const auto found = types.find(Key(name));
    return found == types.end() ? -1 : found->second;
}

CRestoreLog::CRestoreLog() {
    CString baseName = GetVarText(L"DWGNAME");
    // A drawing named "plan.v2.dwg" gives "plan".
    const int stop = baseName.Find(L'.');
    if (stop >= 0) {
        baseName = baseName.Left(stop);
    }
    logName.Format(LoadResString(IDS_RESTORE_LOG_NAME).GetString(), baseName);
}

void CRestoreLog::AddFailure(const CString& name) {
    ++failures;
    // A failed start is tried again at the next failure; until one succeeds, failures runs ahead
    // of logged.
    if (!file.IsOpen() && !file.Open(logName, false)) {
        return;
    }
    file.WriteLine(name, name + LoadResString(IDS_RESTORE_LOG_LINE));
    ++logged;
}

void CRestoreLog::Close() {
    // Without a single failure the file was never opened, Close gives false, and so written is
    // false too.
    written = file.Close() && logged == failures;
}

CString CRestoreLog::FullName() const {
    WCHAR full[MAX_PATH];
    const DWORD length = GetFullPathNameW(logName, MAX_PATH, full, nullptr);
    // The call returns 0 on failure and the size it needs when the buffer is too small; both fall
    // back to the name as it is.
    return length > 0 && length < MAX_PATH ? CString(full) : logName;
}

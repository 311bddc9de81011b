/*
 * Turns each record that the list's choice takes into one script line, read-only records included.
 */
#include "dialog/Korvel.h"

#include "ScriptValue.h"
#include "WriteRecordLines.h"

void CKorvel::WriteScriptFile(LPCTSTR path) {
    WriteRecordLines(path, variableList, [this](const CSysRcd& record, CString& line) {
        line = ScriptLine(record, ScriptValueText(record, luprec));
        return true;
    });
}

/*
 * Writes one save-file line for each chosen record that is not read-only.
 */
#include "dialog/Korvel.h"

#include "AnsiText.h"
#include "SaveValue.h"
#include "WriteRecordLines.h"
#include "catalogue/SysRcd.h"

void CKorvel::WriteSaveFile(LPCTSTR path) {
    WriteRecordLines(path, variableList, [this](const CSysRcd& record, CString& line) {
        if (record.readOnly) {
            return false;
        }
        // The escaping covers the whole line, name and value alike.
        line = EscapeForSaveFile(L"_" + record.name + L" " + SaveValueText(record, lunits, luprec));
        return true;
    });
}

/*
 * Opens the file first, so a failed open asks for no lines, then writes each line that lineOf
 * accepts and closes.
 */
#include "WriteRecordLines.h"

#include "ChosenRecords.h"
#include "VarFileStream.h"

void WriteRecordLines(LPCTSTR path, const CListBox& list, const RecordLine& lineOf) {
    CVarFileStream file;
    if (!file.Open(path)) {
        return;
    }
    CString line;
    for (const CSysRcd* record : ChosenRecords(list)) {
        if (lineOf(*record, line)) {
            file.WriteLine(line);
        }
    }
    file.Close();
}

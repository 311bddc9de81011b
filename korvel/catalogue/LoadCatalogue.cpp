#include "dialog/Korvel.h"

#include "EntryLine.h"
#include "RecordList.h"
#include "SysRcd.h"
#include "module/LoadResString.h"

#include "IxTreskoRes/resource_ids.h"

#include <memory>
#include <new>

BOOL CKorvel::LoadCatalogue() {
    if (!textFile.Open(cataloguePath, CFile::typeText)) {
        ixutPrintf(LoadResString(IDS_CANNOT_OPEN_FILE), cataloguePath);
        return FALSE;
    }
    DeleteRecords(records);

    // Lines are read into buffers that keep their room, and copied into the record at their
    // length: a record's text then takes one allocation, not one for each doubling.
    CString line;
    CString description;
    while (textFile.ReadString(line)) {
        // A line of blanks is no empty line: it becomes an entry of its own.
        if (line.IsEmpty()) {
            continue;
        }
        line.Trim();
        std::unique_ptr<CSysRcd> record(new (std::nothrow) CSysRcd);
        if (record == nullptr) {
            ixutPrintf(LoadResString(IDS_NO_MEMORY));
            return FALSE;
        }
        ReadEntryLine(line, *record);
        textFile.ReadString(description);
        record->description = description;
        records.AddTail(record.get());
        record.release();
    }

    textFile.Close();
    catalogueCount = static_cast<int>(records.GetCount());
    return TRUE;
}

#include "Catalogue.h"

#include "module/ModuleEntry.h"
#include "textio/IxCStdioFile.h"

#include "IxTreskoRes/resource_ids.h"

#include <cwchar>
#include <memory>
#include <new>

namespace {

// One field: characters of the line, not a copy.
struct Field {
    LPCTSTR text;
    int length;
};

// Hands out the fields of a line one by one. Behind the last "|" the rest of the line is
// given again at every call.
class CFieldReader {
public:
    explicit CFieldReader(const CString& line) : line(line), start(0) {}

    Field Next() {
        const int bar = line.Find(L'|', start);
        const Field field = {line.GetString() + start, (bar < 0 ? line.GetLength() : bar) - start};
        if (bar >= 0) {
            start = bar + 1;
        }
        return field;
    }

private:
    const CString& line;
    int start;
};

} // namespace

BOOL ReadCatalogue(IxCStdioFile& file, LPCTSTR path, CObList& records) {
    if (!file.Open(path, CFile::typeText)) {
        ixutPrintf(LoadResString(IDS_CANNOT_OPEN_FILE), path);
        return FALSE;
    }
    DeleteRecords(records);

    // Lines are read into buffers that keep their room, and copied into the record at their
    // length: a record's text then takes one allocation, not one for each doubling.
    CString line;
    CString description;
    // Out of memory, the records made so far are kept, and the file is closed.
    try {
        while (file.ReadString(line)) {
            // A line of blanks is no empty line: it becomes an entry of its own.
            if (line.IsEmpty()) {
                continue;
            }
            line.Trim();
            std::unique_ptr<CSysRcd> record(new (std::nothrow) CSysRcd);
            if (record == nullptr) {
                throw std::bad_alloc();
            }
            ReadEntryLine(line, *record);
            file.ReadString(description);
            record->description = description;
            records.AddTail(record.get());
            record.release();
        }
    } catch (const std::bad_alloc&) {
        file.Abort();
        ixutPrintf(LoadResString(IDS_NO_MEMORY), path);
        return FALSE;
    }

    file.Close();
    return TRUE;
}

void ReadEntryLine(const CString& line, CSysRcd& record) {
    CFieldReader fields(line);

    const Field name = fields.Next();
    record.readOnly = name.length > 0 && name.text[0] == L'#';
    record.name = name.length > 1 ? CString(name.text + 1, name.length - 1) : CString();

    const Field type = fields.Next();
    record.typeIndex = TableIndex(typeNames, type.text, type.length);
    const Field storage = fields.Next();
    record.storageIndex = TableIndex(storageNames, storage.text, storage.length);

    const Field value = fields.Next();
    record.catalogueValue = CString(value.text, value.length);
    record.catalogueValue.Remove(L'"');
}

SHORT TableIndex(const LPCTSTR table[], LPCTSTR word, int length) {
    SHORT found = 0;
    for (SHORT index = 0; table[index] != nullptr; ++index) {
        const LPCTSTR entry = table[index];
        // Most entries differ in length, which is quicker to tell than the case-blind compare.
        if (wcslen(entry) == static_cast<size_t>(length) && _wcsnicmp(entry, word, length) == 0) {
            found = index;
        }
    }
    return found;
}

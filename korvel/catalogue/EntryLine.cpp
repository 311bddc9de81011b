#include "EntryLine.h"

#include "NameTables.h"
#include "TableIndex.h"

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

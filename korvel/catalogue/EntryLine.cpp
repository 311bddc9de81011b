#include "EntryLine.h"

#include "NameTables.h"
#include "TableIndex.h"

namespace {

// Hands out the fields of a line one by one. Behind the last "|" the rest of the line is
// given again at every call.
class CFieldReader {
public:
    explicit CFieldReader(const CString& line) : line(line), start(0) {}

    CString Next() {
        const int bar = line.Find(L'|', start);
        if (bar < 0) {
            return line.Mid(start);
        }
        CString field = line.Mid(start, bar - start);
        start = bar + 1;
        return field;
    }

private:
    const CString& line;
    int start;
};

} // namespace

void ReadEntryLine(const CString& line, CSysRcd& record) {
    CFieldReader fields(line);

    const CString nameField = fields.Next();
    record.readOnly = !nameField.IsEmpty() && nameField[0] == L'#';
    record.name = nameField.GetLength() > 1 ? nameField.Mid(1) : CString();

    record.typeIndex = TableIndex(typeNames, fields.Next());
    record.storageIndex = TableIndex(storageNames, fields.Next());

    record.catalogueValue = fields.Next();
    record.catalogueValue.Remove(L'"');
}

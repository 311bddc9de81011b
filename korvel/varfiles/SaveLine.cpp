/*
 * Splits one save file line at its first blank. "_LUNITS 2" gives the name LUNITS and the value "
 * 2", its blank kept; "_LUNITS" alone gives false.
 */
#include "SaveLine.h"

bool ReadSaveLine(const CString& line, SaveLine& parsed) {
    if (line.IsEmpty()) {
        return false;
    }
    const int blank = line.Find(L' ');
    const CString token = blank < 0 ? line : line.Left(blank);
    parsed.name = !token.IsEmpty() && token[0] == L'_' ? token.Mid(1) : token;
    const int length = parsed.name.GetLength();
    parsed.value = line.GetLength() > length ? line.Mid(length + 1) : CString();
    return !parsed.value.IsEmpty();
}

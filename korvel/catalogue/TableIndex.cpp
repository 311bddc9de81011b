#include "TableIndex.h"

SHORT TableIndex(const LPCTSTR table[], const CString& word) {
    SHORT found = 0;
    for (SHORT index = 0; table[index] != nullptr; ++index) {
        if (word.CompareNoCase(table[index]) == 0) {
            found = index;
        }
    }
    return found;
}

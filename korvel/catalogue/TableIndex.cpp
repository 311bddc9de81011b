#include "TableIndex.h"

#include <cwchar>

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

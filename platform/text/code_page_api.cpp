/*
 * Answers the Windows code page queries from the registry's charsets.
 */
#include "code_page_registry.h"

#include "win/codepage.h"

UINT GetACP() {
    return platform::ActiveCodePage();
}

BOOL IsDBCSLeadByte(BYTE c) {
    return IsDBCSLeadByteEx(CP_ACP, c);
}

// Only an unknown code page sets the last error; a byte that leads nothing just gives FALSE.
BOOL IsDBCSLeadByteEx(UINT codePage, BYTE c) {
    const platform::Charset* charset = platform::FindCharset(codePage);
    if (charset == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return charset->IsLeadByte(c) ? TRUE : FALSE;
}

/*
 * Builds the code page's locale first, opens the file second and imbues last, so the conversion is
 * in place before the caller can write a character.
 */
#include "IxOfstream.h"

#include "win/codepage.h"
#include "win/format.h"
#include "win/wide_streams.h"

#include <stdexcept>

std::locale GetAnsiLocale() {
    char szName[100];
    // Code page 1252 gives the name ".1252".
    sprintf_s(szName, sizeof(szName), ".%d", GetACP());
    return _Named_locale(szName, std::locale::ctype);
}

void IxOfstream::open(const wchar_t* fileName) {
    std::locale ansiLocale;
    try {
        ansiLocale = GetAnsiLocale();
    } catch (const std::runtime_error&) {
        setstate(std::ios_base::failbit);
        return;
    }
    _Wofstream::open(fileName, std::ios_base::out, _SH_DENYNO);
    imbue(ansiLocale);
}

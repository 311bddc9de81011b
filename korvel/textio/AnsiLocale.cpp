/*
 * Builds the locale name from GetACP, so code page 1252 gives ".1252".
 */
#include "AnsiLocale.h"

#include "win/codepage.h"
#include "win/format.h"
#include "win/named_locale.h"

std::locale GetAnsiLocale() {
    char szName[100];
    sprintf_s(szName, sizeof(szName), ".%d", GetACP());
    return platform::NamedLocale(szName, std::locale::ctype);
}

// The runtime's character helpers on Windows, from the system's own character tables.
#include "win/runtime.h"

bool IsPlatformSpace(wchar_t c) {
    WORD type = 0;
    return GetStringTypeW(CT_CTYPE1, &c, 1, &type) && (type & C1_SPACE) != 0;
}

wchar_t PlatformToUpper(wchar_t c) {
    CharUpperBuffW(&c, 1);
    return c;
}

wchar_t PlatformToLower(wchar_t c) {
    CharLowerBuffW(&c, 1);
    return c;
}

std::size_t PlatformStrLen(const wchar_t* text) {
    return std::wcslen(text);
}

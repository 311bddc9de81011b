/*
 * Reads a host variable once and turns whatever type arrives into text in one static buffer, to
 * which the returned pointer leads. Strings go through CopyHostString, which checks their length.
 */
#include "GetVar.h"

#include <cwchar>

namespace {

TCHAR varText[kVarTextSize];

// Host strings of this length or more do not fit, with room to spare, and are refused.
constexpr std::size_t kTooLong = kVarTextSize - 1;

void CopyHostString(const wchar_t* text) {
    // The limit is 4095: a text of 4094 characters is copied, one of 4095 gives the error text.
    if (text != nullptr && wcslen(text) < kTooLong) {
        swprintf_s(varText, kVarTextSize, L"%s", text);
    } else {
        swprintf_s(varText, kVarTextSize, L"%s", L"Sysvar error, string too long");
    }
}

} // namespace

LPCTSTR GetVarText(LPCTSTR name) {
    // Emptied first, so that a failed read doesn't return the previous call's text.
    varText[0] = L'\0';
    ResultBuffer value;
    if (ixedGetVar(name, &value) != IX_RTNORM) {
        return varText;
    }
    switch (value.type) {
    case IX_RTREAL:
        ixdbRToS(value.real, -1, -1, varText, kVarTextSize);
        break;
    case IX_RTSHORT:
        swprintf_s(varText, kVarTextSize, L"%d", value.shortValue);
        break;
    case IX_RTANG:
        ixdbAngToS(value.real, -1, -1, varText, kVarTextSize);
        break;
    case IX_RTSTR:
        CopyHostString(value.text);
        // Freed only after CopyHostString is done with it.
        zorn_free(value.text);
        break;
    case IX_RTLONG:
        swprintf_s(varText, kVarTextSize, L"%ld", value.longValue);
        break;
    default:
        swprintf_s(varText, kVarTextSize, L"%s", L"Sysvar error");
        break;
    }
    return varText;
}

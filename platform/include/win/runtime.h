// The platform runtime's string helpers that the module uses, with their documented
// behaviour (not glibc's, where the two differ).
#pragma once

#include "win/types.h"

#ifdef _WIN32
// The C runtime's own: msvcrt.
#include <cstdlib>
#include <cwchar>
#else
// Case-blind comparison of wide strings, by simple upper-casing of each code unit.
int _wcsicmp(const wchar_t* a, const wchar_t* b);
int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t count);

// Optional white space, an optional sign, decimal digits; stops at anything else. No digits
// give 0; a value beyond the 32-bit range is clamped as the platform does.
int _wtoi(const wchar_t* text);

// Splits `text` at any of `delimiters`, keeping its place in `*context`. Pass the text on the
// first call and null afterwards. Gives null when no token is left.
wchar_t* wcstok_s(wchar_t* text, const wchar_t* delimiters, wchar_t** context);

// Copies with truncation; the result is always terminated when `count` is not 0.
int wcscpy_s(wchar_t* destination, std::size_t count, const wchar_t* source);
int wcsncpy_s(wchar_t* destination, std::size_t count, const wchar_t* source, std::size_t max);
#endif

// The platform's wide-character white space: blank, tab, line feed, vertical tab, form
// feed, carriage return and the Unicode spaces.
bool IsPlatformSpace(wchar_t c);

// Simple upper and lower case of one UTF-16 code unit (the platform's own tables).
wchar_t PlatformToUpper(wchar_t c);
wchar_t PlatformToLower(wchar_t c);

// Length of a wide string in code units.
std::size_t PlatformStrLen(const wchar_t* text);

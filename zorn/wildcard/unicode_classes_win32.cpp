/*
 * Asks the Windows string functions about single characters. Since those take UTF-16, ToUnits
 * first splits a code point into one or two units; HasType then reads the class flags, while
 * Mapped converts the case and joins the units again with FromUnits.
 */
#include "unicode_classes.h"

#include <windows.h>

namespace zorn::wildcard {
namespace {

// The character as UTF-16: one unit, or a surrogate pair.
int ToUnits(char32_t c, wchar_t (&units)[2]) {
    if (c < 0x10000) {
        units[0] = static_cast<wchar_t>(c);
        return 1;
    }
    // For U+1F600 the offset is 0xF600: its upper bits, 0x3D, give 0xD83D and its low ten bits,
    // 0x200, give 0xDE00.
    units[0] = static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
    units[1] = static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    return 2;
}

char32_t FromUnits(const wchar_t* units, int count) {
    if (count == 2 && units[0] >= 0xD800 && units[0] <= 0xDBFF) {
        return 0x10000 + ((static_cast<char32_t>(units[0]) - 0xD800) << 10) +
               (static_cast<char32_t>(units[1]) - 0xDC00);
    }
    return static_cast<char32_t>(units[0]);
}

bool HasType(char32_t c, WORD type) {
    wchar_t units[2];
    const int count = ToUnits(c, units);
    WORD types[2] = {};
    return GetStringTypeW(CT_CTYPE1, units, count, types) && (types[0] & type) != 0;
}

char32_t Mapped(char32_t c, DWORD mapping) {
    wchar_t units[2];
    const int count = ToUnits(c, units);
    wchar_t mapped[2];
    const int n =
        LCMapStringEx(LOCALE_NAME_INVARIANT, mapping, units, count, mapped, 2, nullptr, nullptr, 0);
    // A failed call returns 0, so the character then stays as it was, as it does when the mapping
    // changes the number of units.
    return n == count ? FromUnits(mapped, n) : c;
}

} // namespace

bool UnicodeIsDigit(char32_t c) {
    return HasType(c, C1_DIGIT);
}

bool UnicodeIsLetter(char32_t c) {
    return HasType(c, C1_ALPHA);
}

char32_t UnicodeUpper(char32_t c) {
    return Mapped(c, LCMAP_UPPERCASE);
}

char32_t UnicodeLower(char32_t c) {
    return Mapped(c, LCMAP_LOWERCASE);
}

} // namespace zorn::wildcard

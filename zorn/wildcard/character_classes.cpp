/*
 * Answers ASCII class questions with range tests and leaves other characters to the Unicode
 * functions. Case mapping splits at 0xFFFF instead, since the platform functions take a single
 * wchar_t.
 */
#include "character_classes.h"

#include "unicode_classes.h"
#include "win/runtime.h"

namespace zorn::wildcard {
namespace {

constexpr char32_t kLastBasic = 0xFFFF;

} // namespace

bool IsDigit(char32_t c) {
    if (c < 0x80) {
        return c >= U'0' && c <= U'9';
    }
    return UnicodeIsDigit(c);
}

bool IsLetter(char32_t c) {
    if (c < 0x80) {
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return UnicodeIsLetter(c);
}

char32_t UpperOf(char32_t c) {
    if (c <= kLastBasic) {
        return static_cast<char32_t>(PlatformToUpper(static_cast<wchar_t>(c)));
    }
    return UnicodeUpper(c);
}

char32_t LowerOf(char32_t c) {
    if (c <= kLastBasic) {
        return static_cast<char32_t>(PlatformToLower(static_cast<wchar_t>(c)));
    }
    return UnicodeLower(c);
}

bool SameCharacter(char32_t a, char32_t b, bool ignoreCase) {
    if (a == b) {
        return true;
    }
    // Both directions are tried because some characters agree in only one: in Unicode the Kelvin
    // sign U+212A lower-cases to "k" but is its own upper case.
    return ignoreCase && (UpperOf(a) == UpperOf(b) || LowerOf(a) == LowerOf(b));
}

} // namespace zorn::wildcard

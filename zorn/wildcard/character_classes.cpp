#include "character_classes.h"

#include "win/runtime.h"

#include <unicode/uchar.h>

namespace zorn::wildcard {
namespace {

constexpr char32_t kLastBasic = 0xFFFF;

bool IsHighSurrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

} // namespace

bool IsDigit(char32_t c) {
    if (c < 0x80) {
        return c >= U'0' && c <= U'9';
    }
    return u_isdigit(static_cast<UChar32>(c));
}

bool IsLetter(char32_t c) {
    if (c < 0x80) {
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    }
    return u_isalpha(static_cast<UChar32>(c));
}

char32_t UpperOf(char32_t c) {
    if (c <= kLastBasic) {
        return static_cast<char32_t>(PlatformToUpper(static_cast<wchar_t>(c)));
    }
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t LowerOf(char32_t c) {
    if (c <= kLastBasic) {
        return static_cast<char32_t>(PlatformToLower(static_cast<wchar_t>(c)));
    }
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

bool SameCharacter(char32_t a, char32_t b, bool ignoreCase) {
    if (a == b) {
        return true;
    }
    return ignoreCase && (UpperOf(a) == UpperOf(b) || LowerOf(a) == LowerOf(b));
}

char32_t NextCharacter(const wchar_t*& text) {
    const char32_t first = static_cast<char32_t>(*text++);
    if (IsHighSurrogate(first) && IsLowSurrogate(static_cast<char32_t>(*text))) {
        const char32_t second = static_cast<char32_t>(*text++);
        return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
    }
    return first;
}

} // namespace zorn::wildcard

/*
 * Supplies wide-character runtime functions: white space tests, case mapping, comparison, number
 * parsing, splitting and bounded copying. The case-blind comparisons build on PlatformToUpper and
 * _wtoi on IsPlatformSpace, so a change to those two shows in them. No state is kept here;
 * wcstok_s stores its position in the caller's context.
 */
#include "win/runtime.h"
#include "platform/utf16.h"

#include <unicode/uchar.h>

#include <climits>
#include <cstdint>

namespace {

// Unicode white space besides the ASCII controls, as the platform's iswspace knows it.
constexpr wchar_t kUnicodeSpaces[] = {0x0085, 0x00A0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003,
                                      0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200A,
                                      0x2028, 0x2029, 0x202F, 0x205F, 0x3000};

bool IsDelimiter(wchar_t c, const wchar_t* delimiters) {
    for (const wchar_t* d = delimiters; *d; ++d) {
        if (*d == c) {
            return true;
        }
    }
    return false;
}

} // namespace

bool IsPlatformSpace(wchar_t c) {
    if (c == L' ' || (c >= 0x09 && c <= 0x0D)) {
        return true;
    }
    // The table holds no ASCII, so other characters below 0x80 are settled without searching it.
    if (c < 0x80) {
        return false;
    }
    for (wchar_t s : kUnicodeSpaces) {
        if (s == c) {
            return true;
        }
    }
    return false;
}

wchar_t PlatformToUpper(wchar_t c) {
    // Simple case mapping of one code unit; a surrogate half stays as it is.
    if (c < 0x80) {
        return (c >= L'a' && c <= L'z') ? static_cast<wchar_t>(c - 32) : c;
    }
    // Where wchar_t is wider than 16 bits, larger values pass through unchanged.
    if (c > 0xFFFF || platform::IsSurrogate(c)) {
        return c;
    }
    const UChar32 upper = u_toupper(static_cast<UChar32>(c));
    return upper <= 0xFFFF ? static_cast<wchar_t>(upper) : c;
}

wchar_t PlatformToLower(wchar_t c) {
    if (c < 0x80) {
        return (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c + 32) : c;
    }
    if (c > 0xFFFF || platform::IsSurrogate(c)) {
        return c;
    }
    const UChar32 lower = u_tolower(static_cast<UChar32>(c));
    return lower <= 0xFFFF ? static_cast<wchar_t>(lower) : c;
}

std::size_t PlatformStrLen(const wchar_t* text) {
    std::size_t n = 0;
    while (text[n] != 0) {
        ++n;
    }
    return n;
}

// Compares upper-cased units by number and returns just -1, 0 or 1: "ab" against "AC" compares B
// (0x42) with C (0x43) and gives -1.
int _wcsnicmp(const wchar_t* a, const wchar_t* b, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const int ca = PlatformToUpper(a[i]);
        const int cb = PlatformToUpper(b[i]);
        if (ca != cb) {
            return ca < cb ? -1 : 1;
        }
        if (ca == 0) {
            return 0;
        }
    }
    return 0;
}

int _wcsicmp(const wchar_t* a, const wchar_t* b) {
    return _wcsnicmp(a, b, SIZE_MAX);
}

int _wtoi(const wchar_t* text) {
    const wchar_t* p = text;
    while (IsPlatformSpace(*p)) {
        ++p;
    }
    bool negative = false;
    if (*p == L'+' || *p == L'-') {
        negative = *p == L'-';
        ++p;
    }
    long long value = 0;
    for (; *p >= L'0' && *p <= L'9'; ++p) {
        value = value * 10 + (*p - L'0');
        // Clamping at 2147483648 on each digit keeps value from overflowing however long the
        // number is. The one above INT_MAX is kept so that -2147483648 comes out exact; a positive
        // value is cut to INT_MAX below.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            value = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    return static_cast<int>(value);
}

// Cuts tokens out of text in place, writing a zero over the delimiter that ends one. Pass text
// first, then null to go on from *context: "a,,b" split at "," gives "a", "b", then null, as runs
// of delimiters are skipped.
wchar_t* wcstok_s(wchar_t* text, const wchar_t* delimiters, wchar_t** context) {
    if (context == nullptr || delimiters == nullptr) {
        return nullptr;
    }
    wchar_t* p = text != nullptr ? text : *context;
    if (p == nullptr) {
        return nullptr;
    }
    while (*p != 0 && IsDelimiter(*p, delimiters)) {
        ++p;
    }
    if (*p == 0) {
        *context = p;
        return nullptr;
    }
    wchar_t* token = p;
    while (*p != 0 && !IsDelimiter(*p, delimiters)) {
        ++p;
    }
    // At the end of the text p stays on the terminator, so the next call finds nothing instead of
    // reading past it.
    if (*p != 0) {
        *p++ = 0;
    }
    *context = p;
    return token;
}

int wcsncpy_s(wchar_t* destination, std::size_t count, const wchar_t* source, std::size_t max) {
    if (destination == nullptr || count == 0) {
        return 22; // EINVAL, as the platform reports it
    }
    if (source == nullptr) {
        destination[0] = 0;
        return 22;
    }
    std::size_t i = 0;
    // i + 1 < count leaves room for the terminator: with count 4, "Hello" becomes "Hel" and the
    // result is still 0.
    for (; i + 1 < count && i < max && source[i] != 0; ++i) {
        destination[i] = source[i];
    }
    destination[i] = 0;
    return 0;
}

int wcscpy_s(wchar_t* destination, std::size_t count, const wchar_t* source) {
    return wcsncpy_s(destination, count, source, SIZE_MAX);
}

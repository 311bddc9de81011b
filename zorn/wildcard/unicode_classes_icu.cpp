/*
 * Passes each question about a code point to ICU's single-character functions, whose simple case
 * mappings give back exactly one character, never a longer string.
 */
#include "unicode_classes.h"

#include <unicode/uchar.h>

namespace zorn::wildcard {

bool UnicodeIsDigit(char32_t c) {
    return u_isdigit(static_cast<UChar32>(c));
}

bool UnicodeIsLetter(char32_t c) {
    return u_isalpha(static_cast<UChar32>(c));
}

char32_t UnicodeUpper(char32_t c) {
    return static_cast<char32_t>(u_toupper(static_cast<UChar32>(c)));
}

char32_t UnicodeLower(char32_t c) {
    return static_cast<char32_t>(u_tolower(static_cast<UChar32>(c)));
}

} // namespace zorn::wildcard

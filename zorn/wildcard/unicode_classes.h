// The character database behind the wildcard classes, for characters beyond ASCII: ICU on
// Linux, the system's own tables on Windows.
#pragma once

namespace zorn::wildcard {

bool UnicodeIsDigit(char32_t c);
bool UnicodeIsLetter(char32_t c);
// Simple case mappings of characters beyond the basic plane.
char32_t UnicodeUpper(char32_t c);
char32_t UnicodeLower(char32_t c);

} // namespace zorn::wildcard

// What the wildcard language calls a digit, a letter and a character of either case.
// Characters are whole code points: a surrogate pair counts as one character.
#pragma once

#include "platform/utf16.h"

namespace zorn::wildcard {

bool IsDigit(char32_t c);
bool IsLetter(char32_t c);
// True when `a` and `b` are the same character, or, with `ignoreCase`, the same but for case
// (simple upper- and lower-casing, as the platform compares names).
bool SameCharacter(char32_t a, char32_t b, bool ignoreCase);
// The character's upper- and lower-case forms (the character itself when it has none).
char32_t UpperOf(char32_t c);
char32_t LowerOf(char32_t c);

// Takes one character from a terminated text of UTF-16 code units and moves past it. An
// unpaired surrogate is a character of its own. Inline: it runs once for every character
// of every name matched.
inline char32_t NextCharacter(const wchar_t*& text) {
    const char32_t first = static_cast<char32_t>(*text++);
    if (platform::IsHighSurrogate(first) && platform::IsLowSurrogate(*text)) {
        return platform::JoinSurrogates(first, static_cast<char32_t>(*text++));
    }
    return first;
}

} // namespace zorn::wildcard

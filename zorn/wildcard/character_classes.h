// What the wildcard language calls a digit, a letter and a character of either case.
// Characters are whole code points: a surrogate pair counts as one character.
#pragma once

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
    if (first >= 0xD800 && first <= 0xDBFF) {
        const char32_t second = static_cast<char32_t>(*text);
        if (second >= 0xDC00 && second <= 0xDFFF) {
            ++text;
            return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
        }
    }
    return first;
}

} // namespace zorn::wildcard

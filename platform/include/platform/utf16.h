// UTF-16 in wchar_t elements: the halves of a surrogate pair and whole characters.
//
// A surrogate pair is one character; a lone half stands for itself. The tests of a unit
// take its value as it is: an element above U+FFFF (which UTF-16 never holds) is no half.
#pragma once

#include "win/codepage.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

constexpr bool IsHighSurrogate(char32_t unit) {
    return IS_HIGH_SURROGATE(unit);
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return IS_LOW_SURROGATE(unit);
}
constexpr bool IsSurrogate(char32_t unit) {
    return unit >= HIGH_SURROGATE_START && unit <= LOW_SURROGATE_END;
}
// A code point that is a character: at most U+10FFFF and no half of a pair.
constexpr bool IsScalarValue(char32_t ch) {
    return ch <= 0x10FFFF && !IsSurrogate(ch);
}
// A character beyond U+FFFF, which UTF-16 writes as a pair.
constexpr bool IsSupplementary(char32_t ch) {
    return ch >= 0x10000 && ch <= 0x10FFFF;
}

constexpr char32_t JoinSurrogates(char32_t high, char32_t low) {
    return 0x10000 + ((high - HIGH_SURROGATE_START) << 10) + (low - LOW_SURROGATE_START);
}
// The halves of a supplementary character.
constexpr wchar_t HighSurrogateOf(char32_t ch) {
    return static_cast<wchar_t>(HIGH_SURROGATE_START + ((ch - 0x10000) >> 10));
}
constexpr wchar_t LowSurrogateOf(char32_t ch) {
    return static_cast<wchar_t>(LOW_SURROGATE_START + ((ch - 0x10000) & 0x3FF));
}

// The character that starts at `index`; moves `index` past it.
char32_t DecodeNext(std::wstring_view text, std::size_t& index);
// A supplementary character as a pair, anything else as one element.
void AppendCharacter(std::wstring& text, char32_t ch);
// The index of the character boundary after / before `index`.
std::size_t NextBoundary(std::wstring_view text, std::size_t index);
std::size_t PreviousBoundary(std::wstring_view text, std::size_t index);

} // namespace platform

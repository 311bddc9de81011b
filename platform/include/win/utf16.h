// UTF-16 in wchar_t elements: the halves of a surrogate pair and whole characters.
//
// A surrogate pair is one character; a lone half stands for itself. The tests of a unit
// take its value as it is: an element above U+FFFF (which UTF-16 never holds) is no half.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}
constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}
constexpr bool IsSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit <= 0xDFFF;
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
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
// The halves of a supplementary character.
constexpr wchar_t HighSurrogateOf(char32_t ch) {
    return static_cast<wchar_t>(0xD800 + ((ch - 0x10000) >> 10));
}
constexpr wchar_t LowSurrogateOf(char32_t ch) {
    return static_cast<wchar_t>(0xDC00 + ((ch - 0x10000) & 0x3FF));
}

// The character that starts at `index`; moves `index` past it.
char32_t DecodeNext(std::wstring_view text, std::size_t& index);
// A supplementary character as a pair, anything else as one element.
void AppendCharacter(std::wstring& text, char32_t ch);
// The index of the character boundary after / before `index`.
std::size_t NextBoundary(std::wstring_view text, std::size_t index);
std::size_t PreviousBoundary(std::wstring_view text, std::size_t index);

} // namespace platform

// Whole characters in UTF-16 text: a surrogate pair is one character, a lone half stands
// for itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// The character that starts at `index`; moves `index` past it.
char32_t DecodeNext(std::wstring_view text, std::size_t& index);
void AppendCharacter(std::wstring& text, char32_t ch);
// The index of the character boundary after / before `index`.
std::size_t NextBoundary(std::wstring_view text, std::size_t index);
std::size_t PreviousBoundary(std::wstring_view text, std::size_t index);

} // namespace platform

// The backslash escapes that the host's text forms share: a letter for the characters that
// would break a line or a quoted string, and \uXXXX for one UTF-16 code unit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zorn {

// What a backslash and `letter` stand for: \\ \" \n \r \t; nothing for another letter.
std::optional<wchar_t> NamedEscape(wchar_t letter);
// The inverse: the letter that stands for `character`, for those five characters only.
std::optional<wchar_t> EscapeLetter(wchar_t character);

// Appends \uXXXX for the low 16 bits of `unit`, in upper-case hexadecimal digits.
void AppendUnitEscape(std::wstring& out, std::uint32_t unit);
void AppendUnitEscape(std::string& out, std::uint32_t unit);

// The code unit of the four hexadecimal digits (either case) that `digits` starts with;
// nothing when there are fewer than four. Zero is a code unit like any other here.
std::optional<wchar_t> ReadUnitEscape(std::wstring_view digits);
std::optional<wchar_t> ReadUnitEscape(std::string_view digits);

} // namespace zorn

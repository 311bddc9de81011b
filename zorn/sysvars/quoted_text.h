// Any text as one line of plain ASCII in double quotes, and back.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorn::vars {

// Backslash, double quote, line feed, carriage return and tab become \\ \" \n \r \t; every
// other element outside printable ASCII, and "=", becomes \uXXXX (its UTF-16 code unit).
std::wstring QuoteText(std::wstring_view text);
// The inverse of QuoteText. Also takes other characters unescaped, except a double quote
// or a backslash that starts no escape; refuses an escape that gives NUL and anything
// outside the quotes.
std::optional<std::wstring> UnquoteText(std::wstring_view quoted);

} // namespace zorn::vars

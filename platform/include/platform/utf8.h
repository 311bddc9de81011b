// UTF-8 at the platform's edges (paths, the terminal, standard input and output).
//
// Wide text is UTF-16 code units in wchar_t elements: a surrogate pair becomes one UTF-8
// character, a lone half or an invalid byte sequence becomes U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace platform {
std::string WideToUtf8(std::wstring_view text);
std::wstring Utf8ToWide(std::string_view text);
} // namespace platform

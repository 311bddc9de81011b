// Wide text in the host's own files, which hold printable ASCII only: everything else is
// written as an escape, so that any text (line breaks, lone surrogates, NUL) comes back as it
// was and a file never depends on an encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorn {

// \\ \n \r \t, and \uXXXX (one UTF-16 code unit) for every other character outside printable
// ASCII. `structural` also escapes "=", "[", "]" and "#", which give a line its shape.
std::string EscapeText(std::wstring_view text, bool structural);
// Nothing for an unknown escape or a character outside printable ASCII.
std::optional<std::wstring> UnescapeText(std::string_view text);

} // namespace zorn

// Words of a command line: blanks, names in any case, the command word and its arguments.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zorn {

bool IsBlank(wchar_t c);
std::wstring_view Trim(std::wstring_view text);
// Names compare without regard to case, by the platform's simple case mapping.
bool SameName(std::wstring_view a, std::wstring_view b);
std::wstring ToUpperName(std::wstring_view name);

struct CommandWords {
    std::wstring_view command; // the first word
    std::wstring_view rest;    // what follows it, trimmed
};
CommandWords SplitCommand(std::wstring_view line);

// One argument that is the whole rest of the line: as it stands, or, when it begins with a
// double quote, the quoted text with the host script's escapes (\" \\ \n \r \t) read. When
// the quoted form is broken or followed by more text, prints why and gives nothing.
std::optional<std::wstring> ReadArgument(std::wstring_view rest);
// ReadArgument for a command that cannot go without it: an empty one prints `usage` (a host
// text number) and gives nothing as well.
std::optional<std::wstring> ReadRequiredArgument(std::wstring_view rest, unsigned usage);

} // namespace zorn

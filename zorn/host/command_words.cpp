/*
 * Cuts a command line into its words and compares names. Trim and SplitCommand give views into the
 * caller's text, which must outlive them, while the argument readers give strings of their own. An
 * argument that cannot be used is reported here, so a caller that gets nothing has no message to
 * add.
 */
#include "command_words.h"

#include "script_lexer.h"
#include "win/runtime.h"
#include "zorn/host_text.h"
#include "zorn/host_text_ids.h"

namespace zorn {

bool IsBlank(wchar_t c) {
    return IsPlatformSpace(c);
}

std::wstring_view Trim(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

bool SameName(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (PlatformToUpper(a[i]) != PlatformToUpper(b[i])) {
            return false;
        }
    }
    return true;
}

std::wstring ToUpperName(std::wstring_view name) {
    std::wstring upper(name);
    for (wchar_t& c : upper) {
        c = PlatformToUpper(c);
    }
    return upper;
}

CommandWords SplitCommand(std::wstring_view line) {
    line = Trim(line);
    std::size_t end = 0;
    while (end < line.size() && !IsBlank(line[end])) {
        ++end;
    }
    // The line ` open  a b ` gives `open` and `a b`; a blank line gives two empty views.
    return {line.substr(0, end), Trim(line.substr(end))};
}

std::optional<std::wstring> ReadArgument(std::wstring_view rest) {
    rest = Trim(rest);
    // Only a leading quote starts the quoted form; in `a "b"` the quotes are kept as text.
    if (rest.empty() || rest.front() != L'"') {
        return std::wstring(rest);
    }
    std::size_t pos = 0;
    auto value = ReadScriptString(rest, pos);
    unsigned failure = 0;
    if (const auto* text = std::get_if<std::wstring>(&value)) {
        SkipBlanks(rest, pos);
        if (pos == rest.size()) {
            return *text;
        }
        failure = text::kExprTrailingText;
    } else {
        failure = std::get<unsigned>(value);
    }
    PrintHostText(text::kCannotReadExpression, HostText(failure));
    return std::nullopt;
}

std::optional<std::wstring> ReadRequiredArgument(std::wstring_view rest, unsigned usage) {
    std::optional<std::wstring> argument = ReadArgument(rest);
    // A broken argument has already been reported by ReadArgument, so the usage is printed only
    // for an empty one.
    if (argument && argument->empty()) {
        PrintHostText(usage);
        return std::nullopt;
    }
    return argument;
}

} // namespace zorn

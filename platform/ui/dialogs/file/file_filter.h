// The file dialog's filters: pairs of a description and patterns ("*.svf;*.scr"), and the
// matching of a file name against a pattern list (* any run, ? one character, without
// regard to case).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform::ui {

struct FileFilter {
    std::wstring description;
    std::wstring patterns;
};

// From the platform's form: each text ended by a terminator, the list by a second one.
// Reading stops at `maxLength` code units whatever the text holds.
std::vector<FileFilter> ParseFilterList(const wchar_t* list, std::size_t maxLength = 65536);
bool MatchesPatterns(std::wstring_view name, std::wstring_view patterns);
bool HasWildcard(std::wstring_view text);

} // namespace platform::ui

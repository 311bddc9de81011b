/*
 * Parses the caller's filter list and matches file names against patterns, ignoring case through
 * PlatformToUpper. ParseFilterList copies the text out of the list, while the matching works on
 * views.
 */
#include "dialogs/file/file_filter.h"

#include "win/runtime.h"

namespace platform::ui {
namespace {

// Iterative glob matching with one back-tracking point: linear in practice, never
// exponential.
bool Glob(std::wstring_view name, std::wstring_view pattern) {
    std::size_t n = 0;
    std::size_t p = 0;
    std::size_t starP = std::wstring_view::npos;
    std::size_t starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() &&
            (pattern[p] == L'?' || PlatformToUpper(pattern[p]) == PlatformToUpper(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == L'*') {
            // Remembers the star and lets it match nothing at first. A later mismatch makes it
            // take one more character of the name: *b on abcb fails after the first b, then
            // succeeds at the last.
            starP = p++;
            starN = n;
        } else if (starP != std::wstring_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == L'*') {
        ++p;
    }
    return p == pattern.size();
}

std::wstring_view Trim(std::wstring_view text) {
    while (!text.empty() && text.front() == L' ') {
        text.remove_prefix(1);
    }
    while (!text.empty() && text.back() == L' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::vector<FileFilter> ParseFilterList(const wchar_t* list, std::size_t maxLength) {
    std::vector<FileFilter> filters;
    if (list == nullptr) {
        return filters;
    }
    // The list is pairs of strings, each ended by a NUL, and an empty description ends it: Text,
    // *.txt and an empty string give one filter.
    std::size_t at = 0;
    auto next = [&](std::wstring& out) {
        out.clear();
        while (at < maxLength && list[at] != L'\0') {
            out += list[at++];
        }
        ++at;
        return !out.empty();
    };
    std::wstring description;
    std::wstring patterns;
    while (at < maxLength && next(description)) {
        next(patterns);
        filters.push_back(FileFilter{description, patterns.empty() ? L"*" : patterns});
    }
    return filters;
}

bool MatchesPatterns(std::wstring_view name, std::wstring_view patterns) {
    while (!patterns.empty()) {
        const std::size_t end = patterns.find(L';');
        const std::wstring_view one = Trim(patterns.substr(0, end));
        // The pattern *.* accepts names without a dot too, such as README, which Glob would
        // reject; empty parts, as in *.c;;*.h, are skipped.
        if (one == L"*.*" || (!one.empty() && Glob(name, one))) {
            return true;
        }
        if (end == std::wstring_view::npos) {
            break;
        }
        patterns.remove_prefix(end + 1);
    }
    return false;
}

bool HasWildcard(std::wstring_view text) {
    return text.find_first_of(L"*?") != std::wstring_view::npos;
}

} // namespace platform::ui

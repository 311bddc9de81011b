// Command-line output and wildcard matching of the host.
#pragma once

#include "win/format.h"

#include <cstddef>

extern "C" {
// Prints on the host's command line: a format with the platform's wide rules.
int ixutPrintfArgs(const wchar_t* format, const platform::FormatArg* args, std::size_t count);
// True when `text` matches wildcard `pattern`. The language: # a digit, @ a letter, . a
// character that is neither, * any run, ? any one character, ~ at the start negates,
// [...] and [~...] sets with ranges, ` quotes the next character, , separates alternatives.
bool ixutWcMatchEx(const wchar_t* text, const wchar_t* pattern, bool ignoreCase);
}

template <class... A> int ixutPrintf(const wchar_t* format, const A&... args) {
    const platform::FormatArg list[sizeof...(A) + 1] = {args..., 0};
    return ixutPrintfArgs(format, list, sizeof...(A));
}

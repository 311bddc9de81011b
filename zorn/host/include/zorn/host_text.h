// The host's own texts: its string table, which the running program exports
// (zorn/host_text_table.h).
#pragma once

#include "win/format.h"

#include <span>
#include <string>

namespace zorn {

// The text of host string `id`; a visible placeholder when the table lacks it.
std::wstring HostText(unsigned id);

std::wstring FormatHostTextArgs(unsigned id, std::span<const platform::FormatArg> args);
// Prints on the command line (lines split at line feeds).
void PrintHostTextArgs(unsigned id, std::span<const platform::FormatArg> args);

// Host texts take std::wstring arguments as wide strings.
inline const wchar_t* HostTextArg(const std::wstring& text) {
    return text.c_str();
}
template <class T> const T& HostTextArg(const T& value) {
    return value;
}

template <class... A> std::wstring FormatHostText(unsigned id, const A&... args) {
    const platform::FormatArg list[sizeof...(A) + 1] = {HostTextArg(args)..., 0};
    return FormatHostTextArgs(id, std::span(list, sizeof...(A)));
}

template <class... A> void PrintHostText(unsigned id, const A&... args) {
    const platform::FormatArg list[sizeof...(A) + 1] = {HostTextArg(args)..., 0};
    PrintHostTextArgs(id, std::span(list, sizeof...(A)));
}

} // namespace zorn

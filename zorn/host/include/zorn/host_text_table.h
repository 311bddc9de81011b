// The host's string table. It is part of the program, which exports it under
// kHostTextsSymbol; the host's libraries find it there through GetProcAddress of the running
// program, on Windows as on Linux.
#pragma once

#include "win/types.h"

#include <cstddef>
#include <iterator>

namespace zorn {

struct HostTextEntry {
    unsigned id;
    const wchar_t* text;
};

struct HostTextTable {
    const HostTextEntry* entries;
    std::size_t count;
};

inline constexpr char kHostTextsSymbol[] = "ZornHostTexts";

} // namespace zorn

#define ZORN_DECLARE_HOST_TEXTS(entries)                                                           \
    extern "C" KORVEL_EXPORT const zorn::HostTextTable ZornHostTexts = {entries, std::size(entries)}

/*
 * Finds the host's texts by number in a table exported by the running program. Printing goes
 * through formatting, and formatting through the lookup.
 */
#include "zorn/host_text.h"

#include "output.h"
#include "win/library.h"
#include "zorn/host_text_table.h"

namespace zorn {
namespace {

const HostTextTable* Table() {
    // Looked up once: a null result is kept too, and then every id gives the placeholder.
    static const HostTextTable* table = reinterpret_cast<const HostTextTable*>(
        GetProcAddress(GetModuleHandleW(nullptr), kHostTextsSymbol));
    return table;
}

} // namespace

std::wstring HostText(unsigned id) {
    if (const HostTextTable* table = Table()) {
        for (std::size_t i = 0; i < table->count; ++i) {
            // With duplicate ids the first entry wins.
            if (table->entries[i].id == id) {
                return table->entries[i].text;
            }
        }
    }
    return L"[host text " + std::to_wstring(id) + L"]";
}

std::wstring FormatHostTextArgs(unsigned id, std::span<const platform::FormatArg> args) {
    const std::wstring format = HostText(id);
    return platform::FormatWide(format.c_str(), args);
}

void PrintHostTextArgs(unsigned id, std::span<const platform::FormatArg> args) {
    PrintText(FormatHostTextArgs(id, args));
}

} // namespace zorn

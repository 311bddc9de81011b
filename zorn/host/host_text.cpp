#include "zorn/host_text.h"

#include "output.h"
#include "win/library.h"
#include "win/resource.h"

namespace zorn {

std::wstring HostText(unsigned id) {
    const wchar_t* text = platform::res::FindString(GetModuleHandleW(nullptr), id);
    if (text == nullptr) {
        return L"[host text " + std::to_wstring(id) + L"]";
    }
    return text;
}

std::wstring FormatHostTextArgs(unsigned id, std::span<const platform::FormatArg> args) {
    const std::wstring format = HostText(id);
    return platform::FormatWide(format.c_str(), args);
}

void PrintHostTextArgs(unsigned id, std::span<const platform::FormatArg> args) {
    PrintText(FormatHostTextArgs(id, args));
}

} // namespace zorn

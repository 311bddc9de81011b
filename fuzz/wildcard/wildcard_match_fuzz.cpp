// ixutWcMatchEx on any pattern and name. The input is UTF-16 code units, two bytes each, low
// byte first: the first unit's lowest bit asks to ignore case, the pattern runs to the next
// zero unit, the name is the rest.
#include "ixut.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::wstring units;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        units += static_cast<wchar_t>(data[i] | (data[i + 1] << 8));
    }
    if (units.empty()) {
        return 0;
    }
    const bool ignoreCase = (units[0] & 1) != 0;
    const std::size_t end = units.find(L'\0', 1);
    const std::wstring pattern = units.substr(1, end == std::wstring::npos ? end : end - 1);
    const std::wstring name = end == std::wstring::npos ? L"" : units.substr(end + 1);
    const bool first = ixutWcMatchEx(name.c_str(), pattern.c_str(), ignoreCase);
    // The same question asked again, once the pattern is no longer the cached one.
    ixutWcMatchEx(name.c_str(), L"?", ignoreCase);
    if (ixutWcMatchEx(name.c_str(), pattern.c_str(), ignoreCase) != first) {
        __builtin_trap();
    }
    // A run matches every name.
    if (!ixutWcMatchEx(name.c_str(), L"*", ignoreCase)) {
        __builtin_trap();
    }
    return 0;
}

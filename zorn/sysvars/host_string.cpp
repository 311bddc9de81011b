/*
 * Pairs malloc with free for text handed to callers: memory from one function must go back through
 * the other, not through delete.
 */
#include "zorn/host_string.h"

#include <cstdlib>
#include <cwchar>

namespace zorn {

wchar_t* AllocHostString(const wchar_t* text) {
    const wchar_t* source = text != nullptr ? text : L"";
    const std::size_t length = std::wcslen(source);
    auto* copy = static_cast<wchar_t*>(std::malloc((length + 1) * sizeof(wchar_t)));
    if (copy != nullptr) {
        // Counts wide characters, not bytes, and includes the terminator.
        std::wmemcpy(copy, source, length + 1);
    }
    return copy;
}

void FreeHostString(void* memory) {
    std::free(memory);
}

} // namespace zorn

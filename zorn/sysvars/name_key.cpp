#include "name_key.h"

namespace zorn::vars {

// Only ASCII letters fold: every name in the table is ASCII, and a locale's rules (a dotless
// i, say) must not make two different names equal.
std::wstring NameKey(std::wstring_view name) {
    std::wstring key(name);
    for (wchar_t& c : key) {
        if (c >= L'a' && c <= L'z') {
            c = static_cast<wchar_t>(c - L'a' + L'A');
        }
    }
    return key;
}

} // namespace zorn::vars

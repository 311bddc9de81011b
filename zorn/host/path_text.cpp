#include "path_text.h"

#include "platform/utf8.h"

#include <type_traits>

namespace zorn {

// Where the system's paths are UTF-16 themselves (Windows), the text is the path.
constexpr bool kWidePaths = std::is_same_v<std::filesystem::path::value_type, wchar_t>;

std::filesystem::path ToPath(std::wstring_view text) {
    if constexpr (kWidePaths) {
        return std::filesystem::path(std::wstring(text));
    } else {
        return std::filesystem::path(platform::WideToUtf8(text));
    }
}

std::wstring FromPath(const std::filesystem::path& path) {
    if constexpr (kWidePaths) {
        return path.wstring();
    } else {
        return platform::Utf8ToWide(path.string());
    }
}

} // namespace zorn

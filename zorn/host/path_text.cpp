#include "path_text.h"

#include "platform/utf8.h"

namespace zorn {

std::filesystem::path ToPath(std::wstring_view text) {
    return std::filesystem::path(platform::WideToUtf8(text));
}

std::wstring FromPath(const std::filesystem::path& path) {
    return platform::Utf8ToWide(path.native());
}

} // namespace zorn

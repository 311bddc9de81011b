/*
 * Turns a wide file name into the UTF-8 path handed to the system, testing it first so that the
 * conversion sees only complete surrogate pairs.
 */
#include "os_path.h"

#include "platform/utf16.h"
#include "platform/utf8.h"

#include <cerrno>
#include <string_view>

namespace platform {
namespace {

// A path of UTF-16 units that the operating system can name: no lone surrogate halves.
bool IsWellFormed(std::wstring_view path) {
    for (std::size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned long>(path[i]);
        if (c > 0xFFFF || IsLowSurrogate(c)) {
            return false;
        }
        if (IsHighSurrogate(c)) {
            if (i + 1 == path.size() || !IsLowSurrogate(path[i + 1])) {
                return false;
            }
            // Steps over the low half just checked. Without this, D83D DE00 would pass here and
            // then fail the low-half test on the next turn.
            ++i;
        }
    }
    return true;
}

} // namespace

std::optional<std::string> OsPath(const wchar_t* fileName, int& error) {
    const std::wstring_view name = fileName != nullptr ? fileName : L"";
    if (name.empty()) {
        error = ENOENT;
        return std::nullopt;
    }
    if (!IsWellFormed(name)) {
        error = EILSEQ;
        return std::nullopt;
    }
    return WideToUtf8(name);
}

} // namespace platform

// Wide paths as the operating system names them.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The UTF-8 path for `fileName`; nothing, with errno's value in `error`, for a null or
// empty name (ENOENT) or one with a lone surrogate half, which no file can have (EILSEQ).
std::optional<std::string> OsPath(const wchar_t* fileName, int& error);

} // namespace platform

// File names as wide text: UTF-8 on disk, UTF-16 code units inside.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorn {

std::filesystem::path ToPath(std::wstring_view text);
std::wstring FromPath(const std::filesystem::path& path);

} // namespace zorn

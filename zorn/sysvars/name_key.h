// Variable names compare in any case: the key is the name with ASCII letters in upper case.
#pragma once

#include <string>
#include <string_view>

namespace zorn::vars {

std::wstring NameKey(std::wstring_view name);

} // namespace zorn::vars

// JSON string literals from UTF-16 text (pairs joined, lone halves as \u escapes) and from
// UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace platform::ui {

std::string JsonString(std::wstring_view text);
std::string JsonString(std::string_view utf8);

} // namespace platform::ui

// A line of wide text on a standard stream, in UTF-8.
#pragma once

#include <cstdio>
#include <string>

namespace zorn::app {

void PrintLine(std::FILE* stream, const std::wstring& text);

} // namespace zorn::app

// The command loop of a line-by-line display: show the prompt, read a line, run it, until
// QUIT or the end of input.
#pragma once

#include <istream>
#include <optional>
#include <string>

namespace zorn::app {

void RunLineLoop(std::istream& input);

// The next line of the input without its line end (a CR before the LF too); none at the end.
std::optional<std::wstring> ReadInputLine(std::istream& input);

} // namespace zorn::app

// The command loop of a line-by-line display: show the prompt, read a line, run it, until
// QUIT or the end of input.
#pragma once

#include <istream>

namespace zorn::app {

void RunLineLoop(std::istream& input);

} // namespace zorn::app

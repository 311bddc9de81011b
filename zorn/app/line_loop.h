// The command loop of a line-by-line display: read a line, run it, until QUIT or the end of
// input. Headless, no prompt is shown, so that the output holds only what the host prints.
#pragma once

#include <istream>

namespace zorn::app {

void RunLineLoop(std::istream& input, bool showPrompt);

} // namespace zorn::app

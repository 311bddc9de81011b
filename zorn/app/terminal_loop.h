// The host on the full-screen terminal: its main window with the drawing area, the command
// history and the prompt, dialogs over it.
#pragma once

#include "arguments.h"

#include <optional>

namespace zorn::app {

// Starts the host (StartHost) inside the full-screen terminal and runs until QUIT or the end
// of input, then stops it, and gives the program's exit status; a host that cannot start
// says why on standard error once the terminal is given back. Gives nothing, having done
// nothing, when standard input and output are not a terminal that can be used: the caller
// then runs the line loop.
std::optional<int> RunTerminalLoop(const Options& options);

} // namespace zorn::app

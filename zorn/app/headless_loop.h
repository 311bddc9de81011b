// The host driven by the automation protocol (zorn --headless): command lines while no
// modal window is up, actions on the topmost window while one is.
#pragma once

#include "arguments.h"

namespace zorn::app {

// Runs until QUIT or the end of input (which first cancels every open modal window) and
// gives the program's exit status.
int RunHeadlessLoop(const Options& options);

} // namespace zorn::app

// The host's start and end around the command loop.
#pragma once

#include "arguments.h"

namespace zorn::app {

// The support path, the profile, the drawing, then the modules (the startup list unless
// --load names others).
void StartHost(const Options& options);
void StopHost();

} // namespace zorn::app

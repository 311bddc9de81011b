// The host's start and end around the command loop.
#pragma once

#include "arguments.h"

#include <string>

namespace zorn::app {

// The code page first, since everything after it reads and writes text: false, with the
// reason in `error`, when it is not available. Then the support path, the profile, the
// drawing, and the modules (the startup list unless --load names others).
bool StartHost(const Options& options, std::wstring& error);
void StopHost();

} // namespace zorn::app

// Redirects a module's import of one function of a system library to a function of ours,
// by rewriting the module's import address table.
#pragma once

#include <windows.h>

namespace platform::ui {

// False when the module imports no such function from that library.
bool RedirectImport(HMODULE module, const char* library, const char* function, FARPROC to);

} // namespace platform::ui

// The host's main window: the drawing area, the command history and the prompt across the
// whole screen, below every dialog.
//
// The prompt line edits as a command line does: characters, Backspace, Delete, Home, End,
// Left and Right; Up and Down call back the lines typed before; Escape clears the line;
// Enter runs it (ExecuteCommandLine) after showing it in the history, and posts WM_QUIT once
// the host has been asked to quit. PageUp, PageDown and the wheel scroll the history.
#pragma once

#include "win/types.h"

namespace zorn {

// Makes the window (its class registered the first time). While it exists, the host's
// output goes to its command history.
HWND CreateHostWindow();

} // namespace zorn

// One run of the host on a display. The display is put in place and the host's main window
// made (it parents the dialogs; on a screen it also shows the drawing area, the history and
// the prompt); the host starts inside them, so that what it prints on the way reaches that
// window; the display's command loop runs; then the host stops and the rest is undone in
// reverse. Only the display, the window and the loop differ between the ways zorn runs.
#pragma once

#include "arguments.h"
#include "platform/display.h"
#include "win/types.h"

#include <functional>
#include <memory>

namespace zorn::app {

using WindowFactory = HWND (*)();

// Runs the host with `display` (null: the window system's default, which shows nothing) and
// the main window that `createWindow` makes (null: none), `loop` until it returns, and gives
// the program's exit status. A host that cannot start runs no loop and says why on standard
// error once the display is gone, so that a terminal has been given back by then.
int RunHost(std::unique_ptr<platform::ui::Display> display, WindowFactory createWindow,
            const Options& options, const std::function<void()>& loop);

} // namespace zorn::app

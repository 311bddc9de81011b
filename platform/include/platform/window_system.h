// The window system as the displays and the host's loops see it.
//
// A display (win/display.h) shows the screen and gives input events; the window system
// owns the screen's cell buffer, composes it from the windows (the host's window first,
// then every other top-level window in the order they were made) and turns events into
// messages. Modal loops (dialogs, message boxes, menus, file dialogs) ask the display for
// events themselves; before each wait they handle every posted message and refresh the
// screen. At the end of input each modal loop ends its window as Escape would.
#pragma once

#include "platform/display.h"
#include "win/types.h"

namespace platform::ui {

// The display in use; not owned. Null puts back the default, which shows nothing and
// reports the end of input at once.
void SetDisplay(Display* display);
Display& CurrentDisplay();

// The host's main window: it always covers the whole screen and lies below every other
// window.
void SetHostWindow(HWND window);
HWND HostWindow();

// The rows at the bottom of the screen that the host's window keeps for itself, as a task
// bar keeps its edge: what the host prints there stays in view. Every other top-level window
// is placed, sized and kept above them as far as it fits; one taller than the rest of the
// screen covers them rather than show less of itself. None while there is no host window.
void SetHostReservedRows(int rows);
int HostReservedRows();
// The screen without the host's reserved rows: where the other windows go.
RECT WorkArea();

// The topmost top-level window other than the host's (a modal dialog, a message box, a
// pop-up menu, an open help window), or null when none is up.
HWND TopmostWindow();
// True while a modal loop runs.
bool InModalLoop();

// Handles every message posted so far (and those they post in turn).
void ProcessPostedMessages();

// Composes the screen from the windows and shows it on the display.
void RefreshScreen();
const CellBuffer& Screen();

// Feeds one event to the window system as a modal loop does: keys go through the dialog
// manager (or the open menu) to the focused window, mouse events to the window under
// them, a resize to the screen and the windows that follow it. EndOfInput is ignored here.
void DispatchInput(const InputEvent& event);

// True once a modal loop has seen the end of input: every loop then ends its window.
bool InputEnded();

} // namespace platform::ui

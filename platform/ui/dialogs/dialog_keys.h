// The dialog manager's keys: Tab and Shift+Tab move the focus, the arrows move it inside a
// group, Enter presses the focused push button or the default one, Escape sends IDCANCEL,
// and a mnemonic (Alt and a letter, or the letter alone where the focus takes no
// characters) presses its button or passes its label. Other keys go on to the focused
// control, which passes F1 (WM_HELP) and the context-menu keys up to the dialog.
#pragma once

#include "platform/display.h"
#include "win/types.h"

namespace platform::ui {

// True when the dialog manager has handled the key.
bool HandleDialogKey(HWND dialog, const InputEvent& event);

} // namespace platform::ui

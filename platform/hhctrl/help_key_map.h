// The help window's keys: which command each one gives.
#pragma once

#include "help_viewer.h"

#include "win/types.h"

namespace platform::hhctrl {

// For WM_KEYDOWN's virtual key (with Shift held or not); None for keys without a command.
HelpCommand CommandForKey(UINT virtualKey, bool shift);

// The line that tells the user the keys.
inline constexpr const wchar_t* kHelpKeysHint =
    L"Tab: link  Enter: follow  Backspace: back  Esc: close";

} // namespace platform::hhctrl

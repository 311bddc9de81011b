// A control's notification to its parent: WM_COMMAND with its id and the code.
#pragma once

#include "win/types.h"

namespace platform::ui {

void SendCommandNotification(HWND control, UINT code);

} // namespace platform::ui

// A key event as the messages a window receives: WM_KEYDOWN (WM_SYSKEYDOWN with Alt) with
// its virtual key, then WM_CHAR for the characters it types (two for a surrogate pair).
#pragma once

#include "platform/display.h"
#include "win/types.h"

namespace platform::ui {

// 0 for a key without a virtual key (a character other than Space).
UINT VirtualKeyOf(const InputEvent& event);
void SendKeyMessages(HWND target, const InputEvent& event);

} // namespace platform::ui

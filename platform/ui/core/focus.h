// Keyboard focus and mouse capture.
#pragma once

#include "win/types.h"

namespace platform::ui {

// A window being destroyed loses the focus and the capture without messages: nothing
// should be sent to a window on its way out.
void ForgetFocusOf(HWND window);

} // namespace platform::ui

// Resizing top-level windows: by the keys (Alt+arrows on a WS_THICKFRAME window) and when
// the screen itself changes size. A window never becomes smaller than it was made, nor
// (unless that is smaller than the screen) larger than the screen, and stays in view as
// far as it fits; a screen that shrinks and grows back gives it its old place and size.
#pragma once

#include "platform/display.h"
#include "win/types.h"

namespace platform::ui {

// True when the event was a resize key for `window`.
bool ResizeByKey(HWND window, const InputEvent& event);
void ResizeScreen(int width, int height);

} // namespace platform::ui

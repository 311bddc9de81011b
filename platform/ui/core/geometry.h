// Where windows lie on the screen.
#pragma once

#include "core/window_object.h"

namespace platform::ui {

RECT ScreenRectOf(const WindowObject& window);
POINT ClientOriginOf(const WindowObject& window);
SIZE ClientSizeOf(const WindowObject& window);
// Gives the window a new rectangle (parent coordinates); sends WM_MOVE and WM_SIZE as
// they apply.
void PlaceWindow(HWND window, const RECT& rect);

} // namespace platform::ui

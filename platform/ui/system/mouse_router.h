// Mouse events as messages: to the open menu, to the window that captured the mouse, or to
// the window under the pointer in the topmost window (a click elsewhere does nothing while
// a modal window is up). A button pressed on a child first notifies its ancestors. A second
// left press on the same window and cell within the double-click time reaches a window of a
// CS_DBLCLKS class as WM_LBUTTONDBLCLK.
#pragma once

#include "platform/display.h"

namespace platform::ui {

void RouteMouse(const InputEvent& event);

} // namespace platform::ui

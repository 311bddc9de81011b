// The frame of a top-level window: border, caption, icon, close box and, on a resizable
// window, the hint of the keys that resize it.
#pragma once

#include "core/window_object.h"
#include "platform/display.h"

namespace platform::ui {

void PaintFrame(const WindowObject& window, CellBuffer& buffer, const RECT& clip, bool active);
// The close box's cell, in screen coordinates; (-1, -1) when the window has none.
POINT CloseBoxOf(const WindowObject& window);
// The text of the resize hint drawn on the bottom border.
extern const wchar_t* const kResizeHint;

} // namespace platform::ui

// The drawing area of the host's window: a frame with the drawing's name, the grid and the
// icon of the coordinate system at the lower left.
#pragma once

#include "platform/painter.h"

#include <string_view>

namespace zorn {

// Paints into the whole of `painter`'s bounds.
void PaintDrawingArea(platform::ui::Painter& painter, std::wstring_view drawingName);

} // namespace zorn

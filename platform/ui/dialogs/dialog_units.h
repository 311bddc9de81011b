// Dialog units and cells: 4 horizontal units a column, 8 vertical units a row. Edges are
// rounded to the nearest cell, so that neighbouring controls neither overlap nor leave a
// gap; a control with any size keeps at least one cell.
#pragma once

#include "win/types.h"

namespace platform::ui {

RECT DialogUnitsToCells(int x, int y, int cx, int cy);

} // namespace platform::ui

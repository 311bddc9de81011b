// Dialog units and cells: 4 horizontal units a column, 8 vertical units a row.
//
// A rectangle's edges are rounded to the nearest cell, so that neighbouring controls neither
// overlap nor leave a gap; a rectangle with any size keeps at least one cell.
//
// A control of a template is placed by its top edge: it starts in the row in which that edge
// lies (rounded down), so that controls stacked at the system font's spacing of 9 or 10 units
// still take successive rows. A one-line control (a static, a button or an edit without
// ES_MULTILINE) less than two rows (16 units) tall takes exactly one row: the 8 units of its
// text and the unit or two of its border are one row of characters. Other controls end at
// their bottom edge rounded to the nearest row.
#pragma once

#include "win/resource.h"
#include "win/types.h"

namespace platform::ui {

RECT DialogUnitsToCells(int x, int y, int cx, int cy);
RECT DialogItemCells(const platform::res::DialogItem& item);

} // namespace platform::ui

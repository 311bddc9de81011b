#include "dialogs/dialog_units.h"

namespace platform::ui {
namespace {

int Round(int units, int perCell) {
    return units >= 0 ? (units + perCell / 2) / perCell : -((-units + perCell / 2) / perCell);
}

} // namespace

RECT DialogUnitsToCells(int x, int y, int cx, int cy) {
    RECT r{Round(x, 4), Round(y, 8), Round(x + cx, 4), Round(y + cy, 8)};
    if (cx > 0 && r.right <= r.left) {
        r.right = r.left + 1;
    }
    if (cy > 0 && r.bottom <= r.top) {
        r.bottom = r.top + 1;
    }
    return r;
}

} // namespace platform::ui

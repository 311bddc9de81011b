/*
 * Converts dialog-template coordinates to character cells. Edges rather than sizes are rounded,
 * and DialogItemCells then corrects the vertical placement that DialogUnitsToCells gives.
 */
#include "dialogs/dialog_units.h"

#include "win/styles.h"

#include <algorithm>
#include <cwchar>

namespace platform::ui {
namespace {

constexpr int kUnitsPerColumn = 4;
constexpr int kUnitsPerRow = 8;

// Halves go away from zero: 6 units at 4 a cell give 2, and -6 give -2.
int Round(int units, int perCell) {
    return units >= 0 ? (units + perCell / 2) / perCell : -((-units + perCell / 2) / perCell);
}

// Floors negatives too: -1 at 8 a cell gives -1, where plain division would give 0.
int RoundDown(int units, int perCell) {
    return units >= 0 ? units / perCell : -((-units + perCell - 1) / perCell);
}

bool IsOneLine(const platform::res::DialogItem& item) {
    if (item.cy >= 2 * kUnitsPerRow || item.className == nullptr) {
        return false;
    }
    const auto is = [&](const wchar_t* name) { return std::wcscmp(item.className, name) == 0; };
    return is(L"Static") || is(L"Button") || (is(L"Edit") && (item.style & ES_MULTILINE) == 0);
}

} // namespace

RECT DialogUnitsToCells(int x, int y, int cx, int cy) {
    RECT r{Round(x, kUnitsPerColumn), Round(y, kUnitsPerRow), Round(x + cx, kUnitsPerColumn),
           Round(y + cy, kUnitsPerRow)};
    if (cx > 0 && r.right <= r.left) {
        r.right = r.left + 1;
    }
    if (cy > 0 && r.bottom <= r.top) {
        r.bottom = r.top + 1;
    }
    return r;
}

RECT DialogItemCells(const platform::res::DialogItem& item) {
    RECT r = DialogUnitsToCells(item.x, item.y, item.cx, item.cy);
    const int top = RoundDown(item.y, kUnitsPerRow);
    if (item.cy <= 0) {
        r.bottom += top - r.top; // an empty control stays as tall as it was
    } else if (IsOneLine(item)) {
        // The rounded bottom is dropped: a button at y 12, 14 tall, first gets top 2 and bottom 3
        // but ends with top 1 and bottom 2.
        r.bottom = top + 1;
    } else {
        r.bottom = std::max<LONG>(r.bottom, top + 1);
    }
    r.top = top;
    return r;
}

} // namespace platform::ui

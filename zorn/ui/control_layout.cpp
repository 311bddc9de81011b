/*
 * Works out control rectangles from the starting layout and the new client size. Each call begins
 * again from the starting rectangles, so rounding does not build up over many resizes.
 */
#include "control_layout.h"

namespace zorn::ui {

std::map<DWORD, RECT> LayOutControls(const std::vector<_dlgControlTag>& rows,
                                     const std::map<DWORD, RECT>& startRects, SIZE startSize,
                                     SIZE size) {
    std::map<DWORD, RECT> placed;
    const long long dx = static_cast<long long>(size.cx) - startSize.cx;
    const long long dy = static_cast<long long>(size.cy) - startSize.cy;
    for (const _dlgControlTag& row : rows) {
        const auto start = startRects.find(row.id);
        if (start == startRects.end()) {
            continue;
        }
        // emplace copies the starting rectangle for a control's first rule and returns the
        // existing entry for later ones, which is how rules add up.
        RECT& r = placed.emplace(row.id, start->second).first->second;
        // Fractions are cut toward zero: 50 percent of 101 gives 50, and of -101 gives -50.
        const auto shareX = static_cast<LONG>(dx * row.percent / 100);
        const auto shareY = static_cast<LONG>(dy * row.percent / 100);
        if ((row.flags & KYUI_MOVE_X) != 0) {
            r.left += shareX;
            r.right += shareX;
        }
        if ((row.flags & KYUI_MOVE_Y) != 0) {
            r.top += shareY;
            r.bottom += shareY;
        }
        if ((row.flags & KYUI_GROW_WIDTH) != 0) {
            r.right += shareX;
        }
        if ((row.flags & KYUI_GROW_HEIGHT) != 0) {
            r.bottom += shareY;
        }
    }
    return placed;
}

} // namespace zorn::ui
